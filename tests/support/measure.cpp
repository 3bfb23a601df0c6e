/*
 * Turns rendered frames or a WAV file into numbers that tests can compare. Left and Right pick one
 * side of the frames, and the other functions measure such a run of samples. Pitch and loudness
 * are taken relative to the mean, which needs at least one sample.
 */
#include "support/measure.h"

#include "support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorna::test {

namespace {

Samples Side(std::span<const StereoFrame> frames, s16 StereoFrame::*side) {
    Samples samples(frames.size());
    std::ranges::transform(frames, samples.begin(), side);
    return samples;
}

double MeanOf(std::span<const s16> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
}

} // namespace

std::vector<StereoFrame> ReadWav(const std::filesystem::path& file) {
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = ReadFile(file);
    if (bytes.size() < kHeaderBytes)
        return {};
    // The division drops an incomplete frame at the end. The bytes are copied as they stand, so
    // the file must have the memory layout of StereoFrame.
    std::vector<StereoFrame> frames((bytes.size() - kHeaderBytes) / sizeof(StereoFrame));
    bytes.copy(reinterpret_cast<char*>(frames.data()), frames.size() * sizeof(StereoFrame), kHeaderBytes);
    return frames;
}

Samples Left(std::span<const StereoFrame> frames) {
    return Side(frames, &StereoFrame::left);
}

Samples Right(std::span<const StereoFrame> frames) {
    return Side(frames, &StereoFrame::right);
}

double PitchOf(std::span<const s16> samples, int rate) {
    // A rise counts only after a clear dip, so that ripple around the mean does not.
    const double mean = MeanOf(samples);
    const double dip = mean - RmsOf(samples) / 4;
    std::vector<double> rises;
    bool low = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (low && samples[i] > mean) {
            // Places the crossing between two samples: with a mean of 0, a step from -30 to 10
            // gives i - 0.25. The sample before is never above the mean, or it would have cleared
            // `low`, so the divisor is positive.
            rises.push_back(i - (samples[i] - mean) / (samples[i] - samples[i - 1]));
            low = false;
        }
        low |= samples[i] < dip;
    }
    // The rises enclose one period fewer than their number: rises at 100, 200 and 300 give 2 *
    // 44100 / 200 = 441 Hz.
    return rises.size() < 2 ? 0 : (rises.size() - 1) * rate / (rises.back() - rises.front());
}

double RmsOf(std::span<const s16> samples) {
    const double mean = MeanOf(samples);
    double sum = 0;
    for (const s16 sample : samples)
        sum += (sample - mean) * (sample - mean);
    return std::sqrt(sum / samples.size());
}

double DecibelsOver(std::span<const s16> samples, std::span<const s16> reference) {
    // Half the amplitude is about -6 dB. Silence gives minus infinity, so test for it with PeakOf.
    return 20 * std::log10(RmsOf(samples) / RmsOf(reference));
}

int PeakOf(std::span<const s16> samples) {
    int peak = 0;
    for (const s16 sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace vorna::test
