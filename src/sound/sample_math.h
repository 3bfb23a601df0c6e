#pragma once

// What the chips that play samples from memory have in common.

#include "sound/chip.h"

namespace vorna {

// Whether all of so many bytes lie in the memory.
constexpr bool Holds(SampleRom rom, s64 address, int bytes = 1) {
    return address >= 0 && address + bytes <= static_cast<s64>(rom.size());
}

// Silence outside the memory.
constexpr int SignedSampleAt(SampleRom rom, s64 address) {
    return static_cast<u64>(address) < rom.size() ? static_cast<s8>(rom[address]) : 0;
}

// The same for samples that have their zero at 128.
constexpr int UnsignedSampleAt(SampleRom rom, s64 address) {
    return static_cast<u64>(address) < rom.size() ? rom[address] - 128 : 0;
}

// These take the position in half-bytes, which must lie in the memory.
constexpr int NibbleLowFirst(SampleRom rom, s64 position) {
    return Bits(rom[position >> 1], position & 1 ? 4 : 0, 4);
}

constexpr int NibbleHighFirst(SampleRom rom, s64 position) {
    return NibbleLowFirst(rom, position ^ 1);
}

// What an ADPCM nibble, a sign and three bits of magnitude, adds to the signal.
constexpr int AdpcmChange(int step, int nibble) {
    const int size = step / 8 + Bit(nibble, 2) * step + Bit(nibble, 1) * (step / 2) + Bit(nibble, 0) * (step / 4);
    return Bit(nibble, 3) ? -size : size;
}

// The fraction counts 1/65536 of the way.
constexpr int Interpolate(int from, int to, s64 fraction) {
    return from + static_cast<int>((to - from) * fraction >> 16);
}

// A status register: a bit for each voice that plays.
template <typename Voices>
int PlayingBits(const Voices& voices) {
    int bits = 0;
    for (std::size_t i = 0; i < voices.size(); ++i)
        bits |= voices[i].playing << i;
    return bits;
}

} // namespace vorna
