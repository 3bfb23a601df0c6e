#pragma once

#include "sound/chip.h"

#include <deque>
#include <string>
#include <vector>

namespace vorna {

struct MixFrame {
    s32 right = 0;
    s32 left = 0;
};

// One pole, in 8-bit fixed point. A new filter passes everything.
struct LowPassFilter {
    int coefIn = kUnity;
    int coefPrev = 0;
    int state = 0;
};

void LPF_SetCutoff(LowPassFilter& filter, int rate, int cutoff);

enum PanMode {
    PAN_NONE = 0,
    PAN_SQUARE_ROOT = 1, // by `pan`, at constant power
    PAN_LINEAR = 2,      // by `pan`
    PAN_MONO_FOLD = 4,   // both halves of a stereo stream to both sides
    PAN_GAINS = 5,       // by `gainLeft` and `gainRight`
};

enum StreamFormat { STREAM_MONO = 1, STREAM_STEREO = 2 }; // samples in a frame

// One input of the mixer.
struct MixerStream {
    std::string name;
    StreamFormat format = STREAM_MONO;
    std::vector<s16> buffer;

    // The board's settings.
    int volume = kUnity;
    int gain = kUnity;
    PanMode panMode = PAN_NONE;
    int pan = 128; // from 0, all right, to 256, all left
    int gainLeft = 204;
    int gainRight = 204;
    bool filterAvailable = false;
    LowPassFilter filterEven; // also the filter of a mono stream
    LowPassFilter filterOdd;

    // The listener's settings.
    bool filterOn = false;
    bool mute = false;
    int mixVolume = kUnity;
};

// Adds as many frames from the start of the stream's buffer as `mix` holds.
void MixStream(MixerStream& stream, std::span<MixFrame> mix);

class CMixer {
public:
    MixerStream& AddStream(StreamFormat format, std::string name);
    bool WithinCapacity() const { return m_streams.size() <= 32; }

    int Count() const { return static_cast<int>(m_streams.size()); }

    // Null when there is no such stream.
    MixerStream* Find(int index) { return InRange(index, 0, Count() - 1) ? &m_streams[index] : nullptr; }
    const MixerStream* Find(int index) const { return InRange(index, 0, Count() - 1) ? &m_streams[index] : nullptr; }

    void SetFilterEnable(bool on);

private:
    std::deque<MixerStream> m_streams;
};

} // namespace vorna
