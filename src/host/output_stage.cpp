/*
 * Turns the mixed sums into 16-bit stereo output, with automatic levelling, fade-out and level
 * metering. Process levels the mix in place, applies the overall level and clips; MeterBlock then
 * takes the peaks of the finished block and queues them, so that the meter can lag behind by a set
 * delay. AdvanceFade is driven by ticks, apart from the audio.
 */
#include "host/output_stage.h"

#include <algorithm>
#include <cstdlib>

namespace vorna {

void CAutoLevel::Reset() {
    m_fGain = kUnity;
    m_nQuietFrames = 0;
}

void CAutoLevel::Process(std::span<MixFrame> frames) {
    constexpr int kTooLoud = 28672;
    constexpr int kLoudEnough = 24576;
    constexpr float kMaxGain = 3 * kUnity;
    // Scaling by the rate keeps the speed per second the same: the gain falls by 8820 a second and
    // rises by 100, so going from 256 to 768 takes about five seconds.
    const auto attackStep = static_cast<float>(44100.0 / m_nRate * 0.2);
    const auto releaseStep = static_cast<float>(44100.0 / m_nRate / 441);
    const int holdFrames = m_nRate / 3;

    for (MixFrame& frame : frames) {
        const auto gain = static_cast<s64>(m_fGain);
        frame = {static_cast<s32>(frame.right * gain >> 8), static_cast<s32>(frame.left * gain >> 8)};
        // The peak is measured after the gain, so the loop reacts to its own result.
        const int peak = std::max(std::abs(frame.right), std::abs(frame.left));

        if (peak > kTooLoud)
            m_fGain = std::max(m_fGain - attackStep, 0.0F);
        else if (peak >= kLoudEnough)
            m_nQuietFrames = 0;
        else if (m_nQuietFrames <= holdFrames)
            ++m_nQuietFrames;
        else if (peak > 0)
            m_fGain = std::min(m_fGain + releaseStep, kMaxGain);
    }
}

void CLevelFifo::Create(int size) {
    // At least one entry is kept, because Clear takes the size minus one.
    m_entries.assign(std::max(size, 1), 0);
    Clear();
}

// The entries go too, or the meter would replay old peaks when it is switched on again.
void CLevelFifo::Clear() {
    std::ranges::fill(m_entries, 0);
    m_nRead = 0;
    // Read and write start as far apart as possible. With size 4 and one Pop after each Push, a
    // level comes out three pushes later.
    m_nWrite = m_entries.size() - 1;
    m_nLast = 0;
}

void CLevelFifo::Push(PackedLevel level) {
    m_nWrite = Next(m_nWrite);
    // When full, the oldest entry is dropped.
    if (m_nWrite == m_nRead)
        m_nRead = Next(m_nRead);
    m_entries[m_nWrite] = level;
}

PackedLevel CLevelFifo::Pop() {
    if (m_nRead != m_nWrite) {
        m_nLast = m_entries[m_nRead];
        m_nRead = Next(m_nRead);
    }
    // An empty queue repeats the last level.
    return m_nLast;
}

void COutputStage::Start(int rate, int levelDelay) {
    m_levels.Create(levelDelay);
    m_bAutoLevel = false;
    m_autoLevel.SetRate(rate);
    m_autoLevel.Reset();
}

void COutputStage::SetAutoLevel(bool on) {
    m_bAutoLevel = on;
    if (on)
        m_autoLevel.Reset();
}

void COutputStage::StartFade(int ticks) {
    m_nFadeFactor = kUnity;
    m_nFadeLength = m_nFadeCountdown = ticks;
}

bool COutputStage::AdvanceFade(int ticks) {
    if (m_nFadeCountdown < 0)
        return false;
    m_nFadeCountdown -= ticks;
    const bool ended = m_nFadeCountdown < 0;
    // After 250 of 1000 ticks the factor is 750 * 256 / 1000 = 192. The 64-bit product keeps long
    // fades from overflowing.
    m_nFadeFactor = ended ? 0 : static_cast<int>(s64{m_nFadeCountdown} * kUnity / m_nFadeLength);
    return ended;
}

void COutputStage::Process(std::span<MixFrame> mix, std::span<StereoFrame> output, const PlayerSettings& settings) {
    if (m_bAutoLevel)
        m_autoLevel.Process(mix);

    const s64 level = Level();
    // The symmetric range keeps every magnitude within 15 bits, which the packing in MeterBlock
    // relies on.
    const auto clip = [](s64 sample) { return static_cast<s16>(std::clamp<s64>(sample, -32767, 32767)); };
    if (settings.Monaural) {
        // Two sides of 1000 at unity level give 1250, or 1125 with the meter on.
        const int sixteenths = settings.LevelMeter ? 9 : 10;
        std::ranges::transform(mix, output.begin(), [&](MixFrame sums) {
            const s16 both = clip(((sums.left * level >> 8) + (sums.right * level >> 8)) * sixteenths >> 4);
            return StereoFrame{both, both};
        });
    } else {
        std::ranges::transform(mix, output.begin(), [&](MixFrame sums) {
            return StereoFrame{clip(sums.left * level >> 8), clip(sums.right * level >> 8)};
        });
    }
}

void COutputStage::MeterBlock(std::span<const StereoFrame> output, const PlayerSettings& settings) {
    if (!settings.LevelMeter)
        return m_levels.Clear();

    int left = 0;
    int right = 0;
    for (const StereoFrame& frame : output) {
        left = std::max(left, std::abs(frame.left));
        right = std::max(right, std::abs(frame.right));
    }
    m_levels.Push(right << 16 | left);
}

} // namespace vorna
