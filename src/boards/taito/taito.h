#pragma once

#include "boards/frame.h"

namespace vorna {

// What all of Taito's boards have in common.
class CBoardTaito : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    // Most of the sound programs stay mute until they have had this command.
    static constexpr int kEnableSound = 0xEF;

    // A program that is banked lies above the CPU's own 64 KB.
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRoms = 0x20000;
};

// One or two YM2203, each at two addresses in memory.
class CBoardMappedOpn : public CBoardTaito {
public:
    using CBoardTaito::CBoardTaito;

protected:
    void MapOpn(std::initializer_list<int> addresses, ChipSetup setup) {
        m_opnAddresses = addresses;
        setup.count = static_cast<int>(addresses.size());
        m_pOpn = AddOpn(setup);
    }

    void SetSsgGain(int gain) {
        for (CFmOPN& opn : m_pOpn)
            opn.SetSsgGain(gain);
    }

    int Read(int address) override {
        CFmOPN* opn = OpnAt(address);
        return opn ? ReadOpn(*opn, address) : m_pMemory[address];
    }

    void Write(int address, int value) override {
        if (CFmOPN* opn = OpnAt(address))
            return WriteFm(*opn, address, value);
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;

private:
    CFmOPN* OpnAt(int address) const {
        const auto found = std::ranges::find(m_opnAddresses, address & ~1);
        return found == m_opnAddresses.end() ? nullptr : &m_pOpn[found - m_opnAddresses.begin()];
    }

    std::vector<int> m_opnAddresses;
};

} // namespace vorna
