#pragma once

#include "sound/chip.h"

namespace vorna {

// Konami's player of 16-bit words in floating point: one voice that the board starts and stops.
struct MulawChip {
    int rate = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int channelMask = kAllChannels;

    s64 step = 0; // in 1/4096 word
    s64 position = 0;
    s64 start = 0;
    int length = 0; // 0 when stopped
};

void MULAW_Init(MulawChip& chip, int rate, StreamBuffer buffer, SampleRom rom);

// In words a second.
void MULAW_SetFrequency(MulawChip& chip, int frequency);

// The start counts bytes and the length words.
void MULAW_Play(MulawChip& chip, int start, int length);
void MULAW_Stop(MulawChip& chip);

void MULAW_Update(MulawChip& chip, int frames);

} // namespace vorna
