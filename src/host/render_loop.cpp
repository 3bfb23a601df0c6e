// The heartbeat of the emulation. Its roundings, down to the slice that a block may lose at its end, set the clocks
// that the boards really run at, and the boards are tuned to them.

#include "host/board_host.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorna {

namespace {

int WholeAndAtLeastOne(double value) {
    return std::max(static_cast<int>(value), 1);
}

// Spreads events, no more of them than there are ticks, evenly over a block in 16.16 fixed point. The step is rounded
// down, so the last event is lost unless the division is exact.
class CPacer {
public:
    CPacer(int events, int ticks) : m_nStep(static_cast<int>(s64{events} * kOne / ticks)) {}

    bool Tick() {
        m_nPhase += m_nStep;
        if (m_nPhase < kOne)
            return false;
        m_nPhase -= kOne;
        return true;
    }

private:
    static constexpr int kOne = 0x10000;

    const int m_nStep;
    int m_nPhase = 0;
};

} // namespace

void CBoardHost::Render(std::span<StereoFrame> output) {
    if (!m_bReady) {
        std::ranges::fill(output, StereoFrame{});
        return;
    }
    if (output.empty() || std::exchange(m_bRendering, true))
        return;

    // The buffers hold a second. A longer request is cut into pieces of about the same length.
    std::span<StereoFrame> rest = output;
    for (std::size_t pieces = (rest.size() + m_nRate - 1) / m_nRate; pieces > 0; --pieces) {
        const std::size_t frames = rest.size() / pieces;
        RenderPiece(rest.first(frames));
        rest = rest.subspan(frames);
    }
    m_output.MeterBlock(output, *m_pSettings);
    m_bRendering = false;
}

void CBoardHost::RenderPiece(std::span<StereoFrame> output) {
    const int frames = static_cast<int>(output.size());
    const double ticks = static_cast<double>(frames) * kTicksPerSecond / m_nRate;
    const std::span<MixFrame> mix = std::span(m_mixBuffer).first(frames);

    std::ranges::fill(mix, MixFrame{});
    RunBoard(mix, ticks);

    const bool fadedOut = m_output.AdvanceFade(WholeAndAtLeastOne(ticks));
    m_output.Process(mix, output, *m_pSettings);
    m_wavLog.Write(output);
    if (fadedOut)
        StopSound();
    m_commands.CountDownStartDelay(frames);
}

void CBoardHost::RunBoard(std::span<MixFrame> mix, double ticks) {
    const double frames = mix.size();
    const int wholeTicks = WholeAndAtLeastOne(ticks);
    const int slices = WholeAndAtLeastOne(ticks / m_nSliceTicks);
    const int chunks = WholeAndAtLeastOne(ticks / m_nChunkTicks);
    CBoard& board = *m_pBoard;

    m_cpus.PlanBlock(frames / m_nRate, slices);
    const int ticksPerSlice = WholeAndAtLeastOne(ticks / slices);
    int extraTicks = static_cast<int>(std::fmod(ticks, slices)); // go to the timers in the first slice
    const auto microsecondsPerSlice = static_cast<float>(frames * 1'000'000 / m_nRate / slices);

    std::span<MixFrame> unrendered = mix;
    const auto renderAllBut = [&](std::size_t framesLeft) {
        if (unrendered.size() > framesLeft) {
            m_chips.Render(unrendered.first(unrendered.size() - framesLeft));
            unrendered = unrendered.last(framesLeft);
        }
    };
    const double framesPerChunk = frames / chunks;
    double framesAhead = frames;

    CPacer slicePacer(slices, wholeTicks);
    CPacer chunkPacer(chunks, wholeTicks);
    for (int tick = 0; tick < wholeTicks; ++tick) {
        if (m_nPlayCountdown >= 0)
            CountDownPlayTime();
        if (slicePacer.Tick()) {
            m_cpus.RunSlice();
            m_commands.Dispatch(board, ticksPerSlice);
            m_timers.Advance(ticksPerSlice + std::exchange(extraTicks, 0), m_cpus, board);
            m_chips.Advance(microsecondsPerSlice);
        }
        if (chunkPacer.Tick()) [[unlikely]] {
            framesAhead = std::max(framesAhead - framesPerChunk, 0.0);
            renderAllBut(static_cast<std::size_t>(framesAhead));
        }
    }
    renderAllBut(0);
    m_chips.EndOfBuffer(mix);
}

void CBoardHost::CountDownPlayTime() {
    if (IsIdle() && --m_nPlayCountdown < 0)
        m_listener.PlaylistStep();
}

} // namespace vorna
