/*
 * Gives derived boards a common Build and the port decoding for three PSGs, and leaves commands
 * and timers to them. Their Init must call Build first and give up if it returns false, since the
 * PSGs are added at its end.
 */
#pragma once

#include "boards/frame.h"

namespace vorna {

// Tehkan's board with three YM2149, on ports 10, 20 and 30.
class CBoardTehkanThreePsg : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kLatch = 0x8000;

    bool Build(const char* programRom, int volume) {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x10000, {Rom(0x00, 0x3F), Ram(0x40, 0x47)});
        if (!LoadRoms({{programRom, 0}}))
            return false;
        m_pPsg = AddAY8910({.count = 3, .clock = 1'500'000, .volume = volume});
        return true;
    }

private:
    // Port 21 gives 2 - 1 = chip 1. The callers mask the port and match it first, because port 00
    // would give -1.
    AY8910Chip& PsgAt(int port) { return m_pPsg[(port >> 4) - 1]; }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x11:
        case 0x21:
        case 0x31: return AY8910_ReadData(PsgAt(port));
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x10 ... 0x11:
        case 0x20 ... 0x21:
        case 0x30 ... 0x31: return WriteAy(PsgAt(port), port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<AY8910Chip> m_pPsg;
};

} // namespace vorna
