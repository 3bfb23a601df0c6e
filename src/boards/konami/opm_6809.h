/*
 * Routes a pair of addresses to the YM2151 and the others to memory. A derived board has to call
 * AddOpmAt before the CPU runs, as m_pOpm is unset until then.
 */
#pragma once

#include "boards/frame.h"

namespace vorna {

// A 6809 with 32 KB of program and nothing but a YM2151.
class CBoardOpm6809 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void AddOpmAt(int address, const ChipSetup& setup) {
        m_nOpmBase = address;
        m_pOpm = AddOpm(setup);
    }

    int Read(int address) override { return address == m_nOpmBase + 1 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        // Clearing bit 0 matches both addresses only if the base is even: 0x2001 becomes 0x2000.
        if ((address & ~1) == m_nOpmBase)
            return WriteFm(*m_pOpm, address, value);
        m_pMemory[address] = value;
    }

private:
    int m_nOpmBase = 0;
    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
