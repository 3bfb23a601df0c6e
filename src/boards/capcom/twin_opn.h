#pragma once

#include "boards/frame.h"

namespace vorna {

// Capcom's boards of the mid-eighties: a Z80 that polls its command latch, and two YM2203.
class CBoardCapcomTwinOpn : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    struct Addresses {
        int latch = 0;
        std::array<int, 2> opn{};
    };

    void Decode(const Addresses& addresses) { m_addresses = addresses; }

    void SetSsgGain(int gain) {
        for (CFmOPN& opn : m_pOpn)
            opn.SetSsgGain(gain);
    }

    void WriteCommand(int code) override { m_pMemory[m_addresses.latch] = code; }

    Chips<CFmOPN> m_pOpn;

private:
    CFmOPN* OpnAt(int address) const {
        for (const int chip : {0, 1}) {
            if ((address & ~1) == m_addresses.opn[chip])
                return &m_pOpn[chip];
        }
        return nullptr;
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

    Addresses m_addresses;
};

} // namespace vorna
