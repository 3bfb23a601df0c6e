#pragma once

#include "boards/frame.h"

namespace vorna {

// System 16 and its kin: a Z80 with a YM2151 on ports 0 and 1, and the command on port C0.
class CBoardSystem16 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kClock = 4'000'000; // of the Z80 and the YM2151
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kCommandPort = 0xC0;
    static constexpr int kLatch = 0xE800; // the command again

    int PortRead(int port) override {
        port &= 0xFF;
        return port == 0x01 ? m_pOpm->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(*m_pOpm, port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
