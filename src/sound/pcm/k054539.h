#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The Konami 054539: eight channels of 8-bit PCM, 16-bit PCM or 4-bit DPCM. A sample ends with a mark.
struct K054539Chip {
    // What a key-on starts afresh.
    struct Voice {
        bool playing = false;
        int type = 0;
        bool loops = false;
        s64 position = 0; // in nibbles for DPCM, else in bytes
        s64 phase = 0;    // in 1/65536 sample
        bool firstFetch = false;
        int previous = 0;
        int current = 0;
    };
    // All are 0 until their registers are first written.
    struct Levels {
        int volume = 0;
        int panFirst = 0;
        int panSecond = 0;
    };

    float clocksPerFrame = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int channelMask = kAllChannels;
    bool interpolate = true;

    std::array<u8, 0x230> regs{};
    std::array<Voice, 8> voices{};
    std::array<Levels, 8> levels{};
};

// The clock is the rate at which a pitch of 0x10000 plays.
void K054539_Init(K054539Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom);
void K054539_SetInterpolation(K054539Chip& chip, bool on);

void K054539_Write(K054539Chip& chip, int reg, int value);
int K054539_Read(const K054539Chip& chip, int reg);

void K054539_Update(K054539Chip& chip, int frames);

} // namespace vorna
