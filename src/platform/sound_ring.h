#pragma once

#include "common/types.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
#include <vector>

namespace vorna {

// Sound on its way from one thread that writes it to one that plays it. Neither ever waits for the other.
class CSoundRing {
public:
    // A stretch of the ring; the second part is empty unless it wraps.
    using Region = std::array<std::span<StereoFrame>, 2>;

    // Empties the ring. Nobody may be playing from it.
    void Reset(std::size_t frames) {
        m_frames.assign(frames, {});
        m_nWritten = m_nPlayed = 0;
    }

    // From the end of what was written up to the play cursor: at first the whole ring, then what has been played.
    // The last `heldBack` frames that were taken do not count as played yet.
    Region FreeRegion(std::size_t heldBack = 0) {
        const std::size_t frames = m_frames.size() - (m_nWritten - m_nPlayed);
        return RegionAt(m_nWritten, frames - std::min(heldBack, frames));
    }
    void Commit(std::size_t frames) { m_nWritten += frames; }

    // What the ring cannot supply is silence.
    void Play(std::span<StereoFrame> output) {
        const std::size_t frames = std::min<u64>(output.size(), m_nWritten - m_nPlayed);
        auto next = output.begin();
        for (const std::span<StereoFrame> part : RegionAt(m_nPlayed, frames))
            next = std::ranges::copy(part, next).out;
        std::fill(next, output.end(), StereoFrame{});
        m_nPlayed += frames;
    }

private:
    Region RegionAt(u64 position, std::size_t frames) {
        const std::span<StereoFrame> ring = m_frames;
        const std::size_t offset = position % ring.size();
        const std::size_t beforeWrap = std::min(frames, ring.size() - offset);
        return {ring.subspan(offset, beforeWrap), ring.first(frames - beforeWrap)};
    }

    std::vector<StereoFrame> m_frames;
    std::atomic<u64> m_nWritten = 0; // both count frames since the reset
    std::atomic<u64> m_nPlayed = 0;
};

} // namespace vorna
