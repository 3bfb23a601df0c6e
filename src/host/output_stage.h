#pragma once

#include "host/mixer.h"

#include <span>
#include <vector>

namespace vorna {

// Turns loud passages down at once, and quiet ones slowly up to three times their level.
class CAutoLevel {
public:
    void SetRate(int rate) { m_nRate = rate; }
    void Reset();
    void Process(std::span<MixFrame> frames);
    float Gain() const { return m_fGain; }

private:
    int m_nRate = kMaxSamplingRate;
    float m_fGain = kUnity;
    int m_nQuietFrames = 0;
};

// The peaks of a block: the right one in the upper 16 bits, the left one in the lower.
using PackedLevel = u32;

// Holds the level meter back for as long as the sound waits in the output ring.
class CLevelFifo {
public:
    // With one push and one pop in turn, a value comes out size - 1 turns later.
    void Create(int size);
    void Clear();

    // A full queue loses its oldest entry.
    void Push(PackedLevel level);

    // An empty queue repeats itself.
    PackedLevel Pop();

private:
    std::size_t Next(std::size_t index) const { return (index + 1) % m_entries.size(); }

    std::vector<PackedLevel> m_entries{0};
    std::size_t m_nRead = 0;
    std::size_t m_nWrite = 0;
    PackedLevel m_nLast = 0;
};

// From the mixer's sums to 16-bit frames: automatic level, fade, master volume, mono fold, clipping, level meter.
class COutputStage {
public:
    void Start(int rate, int levelDelay);

    void SetAutoLevel(bool on);
    float AutoLevelGain() const { return m_autoLevel.Gain(); }
    void SetMasterVolume(int volume) { m_nMasterVolume = volume; }
    int Level() const { return m_nFadeFactor * m_nMasterVolume >> 8; }

    // A negative length is no fade. After a fade the output stays silent until the next one is started or cancelled.
    void StartFade(int ticks);

    // True when that brings the fade to its end.
    bool AdvanceFade(int ticks);

    void Process(std::span<MixFrame> mix, std::span<StereoFrame> output, const PlayerSettings& settings);

    void MeterBlock(std::span<const StereoFrame> output, const PlayerSettings& settings);
    PackedLevel ReadLevel() { return m_levels.Pop(); }

private:
    CAutoLevel m_autoLevel;
    bool m_bAutoLevel = false;
    int m_nMasterVolume = kUnity;
    int m_nFadeFactor = kUnity;
    int m_nFadeLength = 0;
    int m_nFadeCountdown = -1;
    CLevelFifo m_levels;
};

} // namespace vorna
