#pragma once

#include "common/types.h"

#include <algorithm>
#include <array>
#include <span>

namespace vorna {

// Four rows of sums for one block of frames. As a chip's output they are indexed by the two pan bits of a channel.
class CFmBuses {
public:
    static constexpr int kMaxFrames = 256;

    // Makes the rows so long, and silent.
    void Clear(int frames) {
        m_nFrames = frames;
        std::fill_n(m_sums.begin(), 4 * frames, 0);
    }

    int Frames() const { return m_nFrames; }
    std::span<s32> operator[](int bus) { return std::span(m_sums).subspan(bus * m_nFrames, m_nFrames); }

    // What one pan bit (1 or 2) lets through, as samples that go to every kStride'th place.
    template <int kShift, int kStride = 1>
    void WriteSide(int panBit, std::span<s16> samples) {
        const std::span<const s32> side = (*this)[panBit];
        const std::span<const s32> both = (*this)[3];
        for (std::size_t i = 0; i < both.size(); ++i) {
            const s32 sample = (side[i] + both[i]) >> kShift;
            samples[i * kStride] = static_cast<s16>(sample);
            if (sample != static_cast<s16>(sample)) [[unlikely]]
                samples[i * kStride] = sample < 0 ? INT16_MIN : INT16_MAX;
        }
    }

    // Cuts a render into blocks, and calls `render` with the first frame of each once the rows are clear.
    void ForEachBlock(int frames, auto render) {
        for (int first = 0; first < frames; first += kMaxFrames) {
            Clear(std::min(frames - first, kMaxFrames));
            render(first);
        }
    }

private:
    int m_nFrames = 0;
    std::array<s32, 4 * kMaxFrames> m_sums{};
};

} // namespace vorna
