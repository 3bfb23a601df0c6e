#pragma once

#include "common/types.h"

#include <algorithm>
#include <array>

namespace vorna {

// The four-bit ADPCM of the Y8950, which is also the ADPCM-B of the YM2610.
struct DeltaTDecoder {
    int signal = 0;
    int delta = 127;

    int Decode(int nibble) {
        static constexpr std::array<int, 8> kScale = {57, 57, 57, 57, 77, 102, 128, 153};
        const int magnitude = nibble & 7;
        const int change = delta * (2 * magnitude + 1) / 8;
        delta = std::clamp(delta * kScale[magnitude] / 64, 127, 24'576);
        return signal = std::clamp(signal + (Bit(nibble, 3) ? -change : change), -32'768, 32'767);
    }
};

} // namespace vorna
