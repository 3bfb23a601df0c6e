#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The OKI MSM5232: eight organ voices in two groups. A voice sounds up to four octaves of the board's waveform, or up
// to four noise generators, under an envelope without sustain.
struct MSM5232Chip {
    enum Phase { kOff, kAttack, kDecay, kRelease };

    struct Voice {
        Phase envPhase = kOff;
        float level = 0; // from 0 to 1: of the amplitude in the attack, of the decibel scale after it
        bool noisy = false;
        u32 step = 0; // in 1/65536 of a byte of the waveform
        u32 phase = 0;
    };
    struct Group {
        int footage = 0; // a bit for each octave or noise generator
        float attack = 0;
        float decay = 0;
    };
    struct Noise {
        int step = 0;
        int fraction = 0;
        int shift = 1;
        bool high = false;
        int smooth = 0;
    };
    struct OutputLevel {
        int target = 255;
        float current = 255;
    };
    struct Streams {
        StreamBuffer groupA;
        StreamBuffer groupB;
        StreamBuffer noise;
    };

    int rate = 0;
    double tuning = 0; // 1 at the clock that gives concert pitch
    Streams streams;
    SampleRom wave;
    int waveBits = 0;
    int channelMask = kAllChannels;

    float release = 0;
    float slew = 0;
    std::array<Voice, 8> voices{};
    std::array<Group, 2> groups{};
    std::array<Noise, 4> noise{};
    OutputLevel toneLevel;
    OutputLevel noiseLevel;
};

// One cycle of the waveform is 2 ^ waveBits unsigned bytes.
void MSM5232_Init(MSM5232Chip& chip, int clock, int rate, MSM5232Chip::Streams streams, SampleRom wave, int waveBits);

void MSM5232_Write(MSM5232Chip& chip, int reg, int value);

// The board's two volume latches. Only latch 0 is wired: the tones' level in its high nibble, the noise's in the low.
void MSM5232_SetOutputLevels(MSM5232Chip& chip, int position, int value);

void MSM5232_Update(MSM5232Chip& chip, int frames);

} // namespace vorna
