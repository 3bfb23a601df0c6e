/*
 * Mixes the chip streams into a shared buffer of 32-bit sums. For each stream the volumes, gain
 * and pan are folded into two fixed-point factors once per block, then its samples pass through an
 * optional low-pass filter and are added. The caller clears the sums first, as mixing only adds to
 * them.
 */
#include "host/mixer.h"

#include <algorithm>
#include <array>

namespace vorna {

namespace {

// sqrt(i) * 16, rounded down.
constexpr auto kSquareRootPan = [] {
    std::array<int, kUnity + 1> table{};
    for (int i = 0, root = 0; i <= kUnity; ++i) {
        // The root never has to go back, since i only grows.
        while ((root + 1) * (root + 1) <= i * kUnity)
            ++root;
        table[i] = root;
    }
    return table;
}();

struct Gains {
    s64 right;
    s64 left;
};

Gains GainsOf(const MixerStream& stream) {
    // 256 is unity at each stage: a mixVolume of 128 with volume 256 and gain 512 gives 128, then
    // 256.
    const s64 level = stream.mute ? 0 : (s64{stream.mixVolume} * stream.volume >> 8) * stream.gain >> 8;
    const auto scaled = [level](int right, int left) { return Gains{right * level >> 8, left * level >> 8}; };
    const int pan = std::clamp(stream.pan, 0, kUnity);

    switch (stream.panMode) {
    // At the centre both sides get 181, whose squares add up to about 256 squared; linear pan
    // would give 128 each.
    case PAN_SQUARE_ROOT: return scaled(kSquareRootPan[kUnity - pan], kSquareRootPan[pan]);
    case PAN_LINEAR: return scaled(kUnity - pan, pan);
    case PAN_GAINS: return scaled(stream.gainRight, stream.gainLeft);
    default: return {level, level};
    }
}

template <bool kFiltered>
int Pass(LowPassFilter& filter, int sample) {
    if constexpr (kFiltered)
        return filter.state = (filter.coefIn * sample + filter.coefPrev * filter.state) >> 8;
    return sample;
}

template <bool kFiltered>
void Mix(MixerStream& stream, std::span<MixFrame> mix) {
    const Gains gains = GainsOf(stream);
    const auto add = [gains](MixFrame& frame, int right, int left) {
        frame.right += static_cast<s32>(right * gains.right >> 8);
        frame.left += static_cast<s32>(left * gains.left >> 8);
    };
    // The filters work on copies that are written back after the loop. Without that, each block
    // would start from an old state and click.
    LowPassFilter even = stream.filterEven;
    LowPassFilter odd = stream.filterOdd;
    // The buffer must hold a sample per mix frame, or two for stereo; this is not checked.
    auto sample = stream.buffer.cbegin();

    if (stream.format == STREAM_MONO) {
        for (MixFrame& frame : mix) {
            const int both = Pass<kFiltered>(even, *sample++);
            add(frame, both, both);
        }
    } else if (stream.panMode == PAN_MONO_FOLD) {
        for (MixFrame& frame : mix) {
            // Two halves of 1000 become 2000 * 10 / 16 = 1250.
            const int both = (Pass<kFiltered>(even, sample[0]) + Pass<kFiltered>(odd, sample[1])) * 10 >> 4;
            add(frame, both, both);
            sample += 2;
        }
    } else {
        for (MixFrame& frame : mix) {
            add(frame, Pass<kFiltered>(even, sample[0]), Pass<kFiltered>(odd, sample[1]));
            sample += 2;
        }
    }
    stream.filterEven = even;
    stream.filterOdd = odd;
}

} // namespace

void LPF_SetCutoff(LowPassFilter& filter, int rate, int cutoff) {
    // At 44100 Hz a cutoff of 11025 gives 128 and 128. From half the rate upward the share is 1,
    // and the filter passes everything.
    const double share = std::min(2.0 * cutoff / rate, 1.0);
    filter.coefIn = static_cast<int>(share * kUnity);
    filter.coefPrev = static_cast<int>((1 - share) * kUnity);
}

void MixStream(MixerStream& stream, std::span<MixFrame> mix) {
    stream.filterOn ? Mix<true>(stream, mix) : Mix<false>(stream, mix);
}

MixerStream& CMixer::AddStream(StreamFormat format, std::string name) {
    // A deque keeps references to its elements valid when it grows at the end, so earlier streams
    // stay where they are.
    m_streams.push_back({std::move(name), format, std::vector<s16>(kMaxRenderFrames * format)});
    return m_streams.back();
}

void CMixer::SetFilterEnable(bool on) {
    // Reaches only streams that exist by now; later ones start unfiltered.
    for (MixerStream& stream : m_streams)
        stream.filterOn = on && stream.filterAvailable;
}

} // namespace vorna
