#pragma once

// Instruments for rendered sound.

#include "common/types.h"

#include <filesystem>
#include <span>
#include <vector>

namespace vorna::test {

using Samples = std::vector<s16>;

// The frames of a WAV file that the host has written.
std::vector<StereoFrame> ReadWav(const std::filesystem::path& file);

Samples Left(std::span<const StereoFrame> frames);
Samples Right(std::span<const StereoFrame> frames);

// In Hz, from the times at which the wave rises through its mean. 0 when it does so less than twice.
double PitchOf(std::span<const s16> samples, int rate = 44'100);

// The root mean square, without any constant offset.
double RmsOf(std::span<const s16> samples);

// How much louder the one is than the other.
double DecibelsOver(std::span<const s16> samples, std::span<const s16> reference);

// The largest magnitude.
int PeakOf(std::span<const s16> samples);

} // namespace vorna::test
