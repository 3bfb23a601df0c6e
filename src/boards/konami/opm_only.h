#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with the latch at A000 and nothing but a YM2151, at C000.
class CBoardOpmOnly : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    int Read(int address) override { return address == 0xC001 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpm, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
