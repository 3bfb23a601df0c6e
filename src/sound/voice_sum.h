#pragma once

// How a chip with several voices fills a stereo stream.

#include "sound/chip.h"

#include <algorithm>
#include <array>

namespace vorna {

// Something for each of the two samples of a stream's frame: a level, or a sum of voices.
struct StereoPair {
    s32 first;
    s32 second;
};

using VoiceSum = std::span<StereoPair>;

// The levels of a voice as the channel mask lets them through.
constexpr StereoPair Unmuted(int channelMask, int voice, StereoPair levels) {
    return Bit(channelMask, voice) ? levels : StereoPair{};
}

constexpr StereoPair Scaled(StereoPair levels, double gain) {
    return {static_cast<s32>(levels.first * gain), static_cast<s32>(levels.second * gain)};
}

constexpr void AddSample(StereoPair& frame, int sample, StereoPair levels, int shift) {
    frame.first += sample * levels.first >> shift;
    frame.second += sample * levels.second >> shift;
}

constexpr s16 Saturate(s32 sum) {
    return static_cast<s16>(std::clamp(sum, -32768, 32767));
}

// Has `addVoices` add the chip's voices to a silent VoiceSum, piece by piece. Only the total is clipped.
template <typename AddVoices>
void SumVoices(StreamBuffer buffer, int frames, AddVoices addVoices) {
    constexpr int kPiece = 128;
    std::array<StereoPair, kPiece> piece;
    auto out = buffer.begin();
    for (; frames > 0; frames -= kPiece) {
        const VoiceSum sum = VoiceSum(piece).first(std::min(frames, kPiece));
        std::ranges::fill(sum, StereoPair{});
        addVoices(sum);
        for (const StereoPair& frame : sum) {
            *out++ = Saturate(frame.first);
            *out++ = Saturate(frame.second);
        }
    }
}

} // namespace vorna
