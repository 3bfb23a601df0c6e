#pragma once

#include "common/types.h"

#include <array>

namespace vorna {

// Attenuations count in steps of 96/4096 dB. From this one on nothing is heard.
inline constexpr int kFmSilence = 4095;

// An envelope counter has 16 bits of fraction, and runs through the attack curve and then the decay line.
inline constexpr int kEnvelopeShift = 16;
inline constexpr s32 kEnvelopeDecay = 4096 << kEnvelopeShift;
inline constexpr s32 kEnvelopeOff = 8192 << kEnvelopeShift;

// Like the chips, the operators multiply by adding attenuations.
struct FmTables {
    static constexpr int kSineLength = 2048;
    static constexpr int kNegative = 3 * 4096; // leaves room for the sum of sine, envelope and total level

    static const FmTables& Get();

    // One cycle of the phase is 2^24.
    int SineAt(u32 phase) const { return sine[(phase >> 13) % kSineLength]; }
    int EnvelopeAt(u32 counter) const { return envelope[counter >> kEnvelopeShift]; }

    std::array<s32, 2 * kNegative> level{}; // by attenuation: 26 bits, and from kNegative on the same negated
    std::array<u16, kSineLength> sine{};    // indexes into `level`
    std::array<u16, 8193> envelope{};       // attenuations
    std::array<s32, 4096> attackEntry{};    // the envelope counter at which an attack passes an attenuation

private:
    FmTables();
};

} // namespace vorna
