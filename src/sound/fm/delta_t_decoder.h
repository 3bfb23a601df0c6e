#pragma once

#include "common/types.h"

#include <algorithm>
#include <array>

namespace vorna {

// What a nibble, a sign and three bits of magnitude, adds to the signal. Unlike OKI's chips these round only once.
constexpr int OddEighths(int step, int nibble) {
    const int size = step * (2 * (nibble & 7) + 1) / 8;
    return Bit(nibble, 3) ? -size : size;
}

// The four-bit ADPCM of the Y8950, which is also the ADPCM-B of the YM2610.
struct DeltaTDecoder {
    int signal = 0;
    int delta = 127;

    int Decode(int nibble) {
        static constexpr std::array<int, 8> kScale = {57, 57, 57, 57, 77, 102, 128, 153};
        signal = std::clamp(signal + OddEighths(delta, nibble), -32'768, 32'767);
        delta = std::clamp(delta * kScale[nibble & 7] / 64, 127, 24'576);
        return signal;
    }
};

} // namespace vorna
