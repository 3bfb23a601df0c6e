#pragma once

#include "support/host_rig.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vorna::test {

using Bytes = std::vector<u8>;
using Writes = std::initializer_list<std::pair<int, int>>; // registers and their values

// A square wave with a period of so many bytes.
inline Bytes SquareBytes(int size, int period, u8 first, u8 second) {
    Bytes bytes(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = i % period < period / 2 ? first : second;
    return bytes;
}

// The values that the sound takes, however long it holds each.
inline Samples Steps(Samples samples) {
    samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
    return samples;
}

// Matches Steps that begin with these.
inline auto BeginsWith(const Samples& start) {
    const auto head = [size = start.size()](Samples samples) {
        samples.resize(std::min(size, samples.size()));
        return samples;
    };
    return testing::ResultOf(head, testing::ElementsAreArray(start));
}

// The time until the last sample that is not 0.
inline double SecondsOfSound(const Samples& samples) {
    return (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), std::identity{})) / 44'100.0;
}

// A board of one chip and its sample memory.
template <typename Chip>
class CChipTest : public testing::Test, public CHostRig {
protected:
    // `add` calls the chip's creator.
    void Build(std::function<ChipGroup<Chip>&()> add) {
        chipEvents.clear();
        Start([&](CBoardHost&) { chip = &add()[0]; });
    }

    // A mono stream, or the first sample of each frame of a stereo one.
    Samples Hear(double seconds) { return Right(Render(seconds)); }
    StereoFrame FrameAfter(double seconds) { return Render(seconds).back(); }

    void Mute(int channel) { host.SetChipChannelMask(0, 0, 1 << channel); }

    Bytes rom;
    Chip* chip = nullptr;
};

} // namespace vorna::test
