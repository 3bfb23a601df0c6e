/*
 * Builds, on the first call of Get, the tables that let operators add attenuations and look up an
 * amplitude at the end. The sine entries are indexes into the level table, whose second half holds
 * the negated levels.
 */
#include "sound/fm/fm_tables.h"

#include <cmath>

namespace vorna {

FmTables::FmTables() {
    constexpr double kDecibelsPerStep = 96.0 / 4096;
    constexpr int kFullScale = (1 << 26) - 1;
    for (int i = 0; i < kFmSilence; ++i) {
        level[i] = static_cast<s32>(kFullScale / std::pow(10.0, i * (kDecibelsPerStep / 20)));
        level[kNegative + i] = -level[i];
    }

    constexpr int kHalf = kSineLength / 2;
    sine[0] = sine[kHalf] = kFmSilence;
    for (int i = 1; i <= kHalf / 2; ++i) {
        const double decibels = std::log10(1 / std::sin(i * (3.14159265358 / kHalf))) * 20;
        sine[i] = sine[kHalf - i] = static_cast<u16>(decibels * (1 / kDecibelsPerStep));
        sine[kHalf + i] = sine[kSineLength - i] = kNegative + sine[i];
    }

    for (int i = 0; i <= kFmSilence; ++i) {
        envelope[i] = static_cast<u16>(std::pow((kFmSilence - i) / 4096.0, 8) * 4096);
        envelope[4096 + i] = i;
    }
    envelope.back() = kFmSilence;

    // The attack curve falls from 4088 to 0, so a single downward walk finds for each attenuation
    // the last position that still has at least that much. Above 4088 it ends at 0.
    for (int attenuation = 0, position = kFmSilence; attenuation <= kFmSilence; ++attenuation) {
        while (position > 0 && envelope[position] < attenuation)
            --position;
        attackEntry[attenuation] = position << kEnvelopeShift;
    }
}

const FmTables& FmTables::Get() {
    static const FmTables tables;
    return tables;
}

} // namespace vorna
