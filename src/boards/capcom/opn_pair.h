#pragma once

#include "boards/mapped_fm.h"

namespace vorna {

// A Z80 that runs from the timers of two YM2203, at 8000 and A000, and polls a latch at E000.
class CBoardCapcomOpnPair : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

protected:
    bool Build(const char* programRom, const ChipSetup& opn) {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)});
        if (!LoadRoms({{programRom, 0}}))
            return false;
        MapOpn({0x8000, 0xA000}, opn);
        WireFmIrq(IRQKIND_IRQ);
        return true;
    }

private:
    void WriteCommand(int code) override { m_pMemory[0xE000] = code; }
};

} // namespace vorna
