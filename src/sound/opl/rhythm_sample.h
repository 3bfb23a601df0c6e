#pragma once

#include "common/types.h"

#include <array>
#include <vector>

namespace vorna {

// A recording of one of the OPL's drums. Without data it is silent.
struct RhythmSample {
    int frequency = 11'025;
    std::vector<s16> data;
};

// Bass drum, snare drum, tom-tom, top cymbal and hi-hat.
using RhythmSamples = std::array<RhythmSample, 5>;

} // namespace vorna
