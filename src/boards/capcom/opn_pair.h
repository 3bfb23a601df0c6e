#pragma once

#include "boards/mapped_fm.h"

namespace vorna {

// Where a board of the family has its parts. Most are wired as the defaults say.
struct OpnPairLayout {
    int cpuClock = 4'000'000;
    int imageSize = 0x20000;
    std::array<MemoryRegion, 3> map = {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)};
    std::array<int, 2> opn = {0x8000, 0xA000};
    int latch = 0xE000;
    int irqPeriod = 0; // in ticks, on the boards that run from a clock and take no interrupt from the chips
};

// Capcom's boards of the mid-eighties: a Z80 with two YM2203 in its memory space, and a latch that the program polls.
// The program runs from the chips' timers, or on the earlier boards from a clock.
class CBoardCapcomOpnPair : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

protected:
    bool Build(const char* programRom, const ChipSetup& opn, const OpnPairLayout& layout = {}) {
        m_nLatch = layout.latch;
        SetUpCpu(m_pHost->AddCpuZ80(layout.cpuClock), layout.imageSize, {layout.map[0], layout.map[1], layout.map[2]});
        if (!LoadRoms({{programRom, 0}}))
            return false;
        MapOpn({layout.opn[0], layout.opn[1]}, opn);
        if (layout.irqPeriod > 0)
            AddIrqTimer(layout.irqPeriod);
        else
            WireFmIrq(IRQKIND_IRQ);
        return true;
    }

private:
    void WriteCommand(int code) override { m_pMemory[m_nLatch] = code; }

    int m_nLatch = 0;
};

} // namespace vorna
