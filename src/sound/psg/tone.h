#pragma once

#include "sound/chip.h"

namespace vorna {

// A discrete circuit that makes one square wave.
struct ToneChip {
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    int channelMask = kAllChannels;

    int volume = 0;
    bool high = false;
    s64 step = 0; // in 1/65536 of half a cycle
    s64 phase = 0;
};

void TONE_Init(ToneChip& chip, int clock, int rate, StreamBuffer buffer);

// From 0 to 15.
void TONE_SetVolume(ToneChip& chip, int value);

// A cycle lasts sixteen periods of the clock for each count. A period of 0 is silence.
void TONE_SetPeriod(ToneChip& chip, int period);

void TONE_Update(ToneChip& chip, int frames);

} // namespace vorna
