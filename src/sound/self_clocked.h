#pragma once

// A chip that its board feeds as it goes runs by its own clock. It records a value at each tick, and at the end of a
// block the recording is stretched over the block's frames.

#include "common/types.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vorna {

class CSampleClock {
public:
    // At 0 Hz it never ticks.
    void SetRate(double hertz) { m_period = hertz > 0 ? static_cast<float>(1'000'000 / hertz) : kNever; }
    void Restart() { m_elapsed = 0; }

    // The slice in which a tick falls is not counted, so every period lasts one slice longer than it should. The
    // boards' clocks are tuned to that.
    bool Tick(float microseconds) {
        const bool due = m_elapsed >= m_period;
        m_elapsed += due ? -m_period : microseconds;
        return due;
    }

private:
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    float m_period = kNever;
    float m_elapsed = 0;
};

class CRecording {
public:
    static constexpr int kFractionBits = 16;

    bool HasNewValues() const { return m_nCount > 1; }

    void Append(s16 value) {
        if (m_nCount < kCapacity)
            m_values[m_nCount++] = value;
    }

    void Clear() { m_nCount = m_values[0] = 0; }

    // Calls `play(frame, value, previous, fraction)` for each frame: the value that the frame falls on, the one played
    // before it, and how far into the value the frame lies. The last value stays as the first of the next block.
    template <typename Play>
    void Stretch(int frames, Play play) {
        const s64 step = (s64{m_nCount} << kFractionBits) / std::max(frames, 1);
        s64 index = 0;
        int previous = m_values[0];
        for (int frame = 0; frame < frames; ++frame) {
            const s64 position = frame * step;
            if (position >> kFractionBits != index) {
                previous = m_values[index];
                index = position >> kFractionBits;
            }
            play(frame, m_values[index], previous, static_cast<u16>(position));
        }
        m_values[0] = m_values[std::max(m_nCount - 1, 0)];
        m_nCount = 1;
    }

private:
    // A block lasts a second at most, and a clock ticks at most in every other slice, for up to two values.
    static constexpr int kCapacity = kTicksPerSecond + 1;

    std::vector<s16> m_values = std::vector<s16>(kCapacity);
    int m_nCount = 0;
};

} // namespace vorna
