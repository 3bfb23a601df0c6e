/*
 * Fills the ring of a sound device from a timer callback. When the pacer lets a fill through,
 * TimerProc asks the device for its free region, has Render write the attached host's sound or
 * silence into it, and commits it. The lock covers the host pointer and the rendering, but not the
 * calls to the device.
 */
#include "app/sound_output.h"

#include "sound/opl/sb_port.h"

#include <utility>

namespace vorna {

namespace {

using namespace std::chrono_literals;
using Clock = CFillPacer::Clock;

constexpr auto kTimerPeriod = 4ms;
constexpr auto kMinFillInterval = 8ms;

// The buffer of the device is cut to fit the ring. With a shorter ring than this a sound server keeps running dry.
constexpr auto kMinRingTime = 64ms;

} // namespace

CSoundOutput::CSoundOutput(const PlayerSettings& settings, std::recursive_mutex& lock,
                           std::function<void(int)> addPlayedSamples)
    : m_settings(settings), m_lock(lock), m_addPlayedSamples(std::move(addPlayedSamples)),
      m_nRate(settings.SamplingRate), m_bSoftwareOpl(settings.OPLSoftEmu != 0) {}

CSoundOutput::~CSoundOutput() {
    // The timer is stopped before the port closes, because TimerProc flushes the port.
    m_timer.Stop();
    SBPort_Close();
}

bool CSoundOutput::Open(CMessageSink& messages) {
    const auto blockTime = m_settings.WaveBufTime * 1ms;
    const auto fillInterval = std::max(blockTime, kMinFillInterval);
    // Rounds up to whole blocks: at 10 ms a block, (64 + 10 - 1) / 10 gives at least 7. blockTime
    // is a divisor, so the settings must have been clamped before.
    const int blocks = std::max<int>(m_settings.WaveBufBlock, (kMinRingTime + blockTime - 1ms) / blockTime);
    const int blockFrames = m_settings.WaveBufTime * m_nRate / 1000;

    SBPort_Open(blocks * blockTime / fillInterval, m_settings.SBport); // its queue counts fills
    if (!m_device.Open({m_settings.DeviceName, m_nRate, blockFrames * blocks})) {
        messages.AddMessage("!!(DSound) Can't Open Device.", true);
        return false;
    }
    // Set before the timer starts, since TimerProc reads it on the timer's thread.
    m_pacer = {fillInterval, Clock::now()};
    if (!m_timer.Start(kTimerPeriod, [this] { TimerProc(); })) {
        messages.AddMessage("!!(Timer) Can't Start MMTimer.", true);
        return false;
    }
    return true;
}

void CSoundOutput::Attach(CBoardHost& host) {
    const std::scoped_lock lock(m_lock);
    m_pBoardHost = &host;
}

void CSoundOutput::Detach() {
    const std::scoped_lock lock(m_lock);
    m_pBoardHost = nullptr;
    // A level of the old host must not be taken after it has gone.
    m_postedLevel.reset();
    m_nLoadPercent = 0;
}

std::optional<PackedLevel> CSoundOutput::TakeLevel() {
    const std::scoped_lock lock(m_lock);
    return std::exchange(m_postedLevel, std::nullopt);
}

void CSoundOutput::TimerProc() {
    if (!m_pacer.IsDue(Clock::now()))
        return;

    // A real OPL chip gets its writes when the sound that was rendered with them leaves the ring.
    SBPort_Flush(m_bSoftwareOpl);
    SBPort_MarkBlock();

    if (m_device.IsLost() && !m_device.Restore())
        return;
    const CSoundRing::Region region = m_device.FreeRegion();
    const std::size_t frames = region[0].size() + region[1].size();
    if (frames == 0)
        return;
    Render(region, frames);
    m_device.Commit(frames);
    m_device.Play();
}

void CSoundOutput::Render(const CSoundRing::Region& region, std::size_t frames) {
    const std::scoped_lock lock(m_lock);
    if (!m_pBoardHost) {
        // The region is committed in either case, so it has to be overwritten.
        for (const std::span<StereoFrame> part : region)
            std::ranges::fill(part, StereoFrame{});
        return;
    }

    const Clock::time_point start = Clock::now();
    PackedLevel peak = 0;
    for (const std::span<StereoFrame> part : region) {
        if (part.empty())
            continue;
        m_pBoardHost->Render(part);
        peak = std::max(peak, m_pBoardHost->ReadLevel());
        m_addPlayedSamples(static_cast<int>(part.size()));
    }
    const std::chrono::duration<double> spent = Clock::now() - start;
    // 480 frames at 48000 Hz play for 10 ms, so 2 ms of rendering is 20 percent. TimerProc has
    // ruled out 0 frames, and the upper bound keeps the cast within int.
    m_nLoadPercent = static_cast<int>(std::min(spent.count() * m_nRate / frames * 100, 1e9));
    if (m_settings.LevelMeter)
        m_postedLevel = peak;
}

} // namespace vorna
