#pragma once

#include "boards/frame.h"

namespace vorna {

// Data East's boards of the later eighties: an OPL chip beside a YM2203, and a command latch that raises the NMI.
class CBoardDataEastFm : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

    enum OplType { kYM3526, kYM3812 };

    struct Addresses {
        int latch = 0;
        int opl = 0;
        int opn = 0;
    };

protected:
    struct FmSetup {
        OplType oplType = kYM3526;
        int oplVolume = kUnity;
        int opnVolume = kUnity;
        int ssgGain = 0;
    };

    void Decode(const Addresses& addresses) { m_addresses = addresses; }

    void AddSound(const FmSetup& setup) {
        const ChipSetup opl = {.clock = 3'000'000, .volume = setup.oplVolume};
        m_pOpl = setup.oplType == kYM3812 ? AddOpl2(opl) : AddOpl(opl);
        m_pOpl->SetFrequencyRescale(true);
        m_pOpn = AddOpn({.clock = 1'500'000, .volume = setup.opnVolume, .ssgGain = setup.ssgGain});
    }

    void WriteCommand(int code) override { LatchAndInterrupt(m_addresses.latch, code, IRQKIND_NMI); }

    int Read(int address) override {
        if (address == m_addresses.opl)
            return m_pOpl->ReadStatus();
        if (address == m_addresses.opn)
            return m_pOpn->ReadStatus();
        return m_pMemory[address];
    }

    void Write(int address, int value) override {
        if ((address & ~1) == m_addresses.opl)
            return WriteFm(*m_pOpl, address, value);
        if ((address & ~1) == m_addresses.opn)
            return WriteFm(*m_pOpn, address, value);
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
    Chips<CFmOPN> m_pOpn;

private:
    Addresses m_addresses;
};

} // namespace vorna
