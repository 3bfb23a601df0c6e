#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

struct K005289Voice {
    int volume = 0;
    int waveform = 0;
    u32 step = 0;
    u32 phase = 0; // the place in the waveform, with 17 bits of fraction
};

// Konami's 005289: two voices, each with eight waveforms of 32 four-bit steps in its half of a PROM. The voices have no
// key and run from the start.
struct K005289Chip {
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    SampleRom prom;
    int channelMask = kAllChannels;

    std::array<K005289Voice, 2> voices{};
};

void K005289_Init(K005289Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom prom);

// The waveform in bits 5 to 7 and the volume in bits 0 to 3.
void K005289_SetControl(K005289Chip& chip, int voice, int value);

// The voice then sounds at the clock over 64 periods. Period 0 stands still.
void K005289_SetPitch(K005289Chip& chip, int voice, int period);

void K005289_Update(K005289Chip& chip, int frames);

} // namespace vorna
