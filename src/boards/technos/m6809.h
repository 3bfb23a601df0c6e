#pragma once

#include "boards/mapped_fm.h"

namespace vorna {

// Technos's boards of the mid-eighties. The command comes with the 6809's IRQ, and the FM timers raise its FIRQ.
template <typename Board>
class CBoardTechnos6809 : public Board {
public:
    using Board::Board;

protected:
    void SetUp6809(int imageSize, std::initializer_list<MemoryRegion> regions) {
        this->SetUpCpu(this->m_pHost->AddCpuM6809(1'500'000), imageSize, regions);
        this->WireFmIrq(IRQKIND_FIRQ);
    }

    // They have their rows in the mixing window, but no register that starts them is decoded.
    Chips<MSM5205Chip> AddIdleMSM5205(int count, int volume) {
        const auto chips = this->AddMSM5205({.count = count, .clock = 384'000, .volume = volume, .lowPassHz = 4'000});
        for (MSM5205Chip& chip : chips)
            MSM5205_SetPrescaler(chip, 0);
        return chips;
    }

private:
    void WriteCommand(int code) override { this->LatchAndInterrupt(0x1000, code, IRQKIND_IRQ); }
};

} // namespace vorna
