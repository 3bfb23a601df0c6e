#pragma once

#include "sound/chip.h"

namespace vorna {

// A step of a waveform of unsigned samples with so many bits, centred on 0. Beyond the memory there is silence.
template <int kBits>
int WaveSample(SampleRom waves, std::size_t address) {
    return address < waves.size() ? Bits(waves[address], 0, kBits) - (1 << (kBits - 1)) : 0;
}

} // namespace vorna
