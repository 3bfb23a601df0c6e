#pragma once

#include "boards/frame.h"

namespace vorna {

// Technos's boards of the mid-eighties. The command comes with the 6809's IRQ, and the FM timers raise its FIRQ.
class CBoardTechnos6809 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void SetUp6809(int imageSize, std::initializer_list<MemoryRegion> regions) {
        SetUpCpu(m_pHost->AddCpuM6809(1'500'000), imageSize, regions);
        WireFmIrq(IRQKIND_FIRQ);
    }

    // They have their rows in the mixing window, but no register that starts them is decoded.
    Chips<MSM5205Chip> AddIdleMSM5205(int count, int volume) {
        const auto chips = AddMSM5205({.count = count, .clock = 384'000, .volume = volume, .lowPassHz = 4'000});
        for (MSM5205Chip& chip : chips)
            MSM5205_SetPrescaler(chip, 0);
        return chips;
    }

private:
    void WriteCommand(int code) override { LatchAndInterrupt(0x1000, code, IRQKIND_IRQ); }
};

} // namespace vorna
