#pragma once

#include "boards/frame.h"

namespace vorna {

// The design that NMK made for Jaleco, and that UPL used too: a Z80 that polls a latch, with one YM2203 on ports 00
// and 01 and another on 80 and 81.
class CBoardNmkOpnPair : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void AddSound(int volume, int ssgGain) {
        m_pOpn = AddOpn({.count = 2, .clock = 1'500'000, .volume = volume, .ssgGain = ssgGain});
    }

    // A large program ROM has left one of its bytes there.
    void ClearLatchAt(int address) {
        m_nLatchAddress = address;
        m_pMemory[address] = 0;
    }

    Chips<CFmOPN> m_pOpn;
    int m_nLatchAddress = 0;

private:
    void WriteCommand(int code) override { m_pMemory[m_nLatchAddress] = code; }

    int PortRead(int port) override {
        return IsOpn(port) ? ReadOpn(m_pOpn[Bit(port, 7)], port) : CBoardFrame::PortRead(port);
    }

    void PortWrite(int port, int value) override {
        IsOpn(port) ? WriteFm(m_pOpn[Bit(port, 7)], port, value) : CBoardFrame::PortWrite(port, value);
    }

    static bool IsOpn(int port) { return Bits(port, 1, 6) == 0; }
};

} // namespace vorna
