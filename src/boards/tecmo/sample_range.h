#pragma once

#include "boards/frame.h"

namespace vorna {

// The address counter and the comparator that let an MSM5205 play a stretch of its ROM without the CPU.
struct SampleRange {
    void SetStartPage(int page) { start = page << 8; }
    void SetEndPage(int page) { end = page << 8 | 0xFF; }

    // `rom` is larger than any address.
    void Play(MSM5205Chip& chip, SampleRom rom) const {
        if (end <= start)
            return;
        MSM5205_SetPrescaler(chip, 0);
        MSM5205_Play(chip, rom.subspan(start), end - start + 1);
    }

    u16 start = 0;
    u16 end = 0; // inclusive
};

} // namespace vorna
