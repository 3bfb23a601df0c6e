#pragma once

#include "platform/sound_ring.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace vorna {

// A sound card, or a sound server's sink, that plays 16-bit stereo from a ring. One thread at a time uses it.
class CSoundDevice {
public:
    // Stands for whichever device the system prefers.
    static constexpr char kDefaultName[] = "(default)";

    struct Setup {
        std::string name; // one of ListNames; any other means the default device
        int rate = 0;
        int ringFrames = 0;
    };

    CSoundDevice();
    ~CSoundDevice();
    CSoundDevice(const CSoundDevice&) = delete;
    CSoundDevice& operator=(const CSoundDevice&) = delete;

    // With kDefaultName, unless there is no device at all.
    static std::vector<std::string> ListNames();

    // Both leave the ring empty and the device waiting for Play.
    bool Open(Setup setup);
    bool Restore();

    // The device has been unplugged or its server has gone.
    bool IsLost() const;
    void Play();

    // What the play cursor has passed, to be written and then committed.
    CSoundRing::Region FreeRegion();
    void Commit(std::size_t frames) { m_ring.Commit(frames); }

private:
    using Clock = std::chrono::steady_clock;

    static void TakeChunk(void* device, u8* stream, int bytes);
    int ChunkFrames() const;
    void Close();

    bool m_bHasDriver = false;
    Setup m_setup;
    u32 m_nDevice = 0;
    bool m_bPlaying = false;
    CSoundRing m_ring;
    std::atomic<Clock::time_point> m_lastChunkTime;
};

} // namespace vorna
