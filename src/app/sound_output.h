#pragma once

#include "host/board_host.h"
#include "platform/sound_device.h"
#include "platform/timer_thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

namespace vorna {

// Lets a fill through about once an interval, however coarse the timer is. A late one is not made up for by a burst.
class CFillPacer {
public:
    using Clock = std::chrono::steady_clock;

    CFillPacer() = default;
    CFillPacer(Clock::duration interval, Clock::time_point now) : m_interval(interval), m_lastFill(now) {}

    bool IsDue(Clock::time_point now) {
        const Clock::duration due = now - m_lastFill + m_carry;
        if (due < m_interval)
            return false;
        m_lastFill = now;
        m_carry = std::min(due - m_interval, m_interval / 2);
        return true;
    }

private:
    Clock::duration m_interval{};
    Clock::time_point m_lastFill;
    Clock::duration m_carry{};
};

// Keeps the sound device's ring full with what the attached host renders, or with silence. Its timer's thread is the
// audio thread, on which the whole emulation runs.
class CSoundOutput {
public:
    // The audio thread holds `lock` around every render, and around `addPlayedSamples`, which follows each with the
    // number of frames. The lock guards the settings too. It must be free while the output is destroyed.
    CSoundOutput(const PlayerSettings& settings, std::recursive_mutex& lock, std::function<void(int)> addPlayedSamples);
    ~CSoundOutput();

    // On failure `messages` hears why.
    bool Open(CMessageSink& messages);

    // Both wait for a render in progress.
    void Attach(CBoardHost& host);
    void Detach();

    // The level that the last fill posted, once. Fills post while a host is attached and the level meter is on.
    std::optional<PackedLevel> TakeLevel();

    // The time that the last fill took to render, against the time that it will play.
    int GetLoadPercent() const { return m_nLoadPercent; }

private:
    void TimerProc();
    void Render(const CSoundRing::Region& region, std::size_t frames);

    const PlayerSettings& m_settings;
    std::recursive_mutex& m_lock;
    const std::function<void(int)> m_addPlayedSamples;
    const int m_nRate;
    const bool m_bSoftwareOpl;

    CBoardHost* m_pBoardHost = nullptr;
    std::optional<PackedLevel> m_postedLevel;
    std::atomic<int> m_nLoadPercent = 0;

    CSoundDevice m_device;
    CFillPacer m_pacer;
    CTimerThread m_timer;
};

} // namespace vorna
