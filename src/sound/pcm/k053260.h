#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The Konami 053260: four channels of 8-bit PCM or 4-bit DPCM, and a window through which the CPU reads their ROM.
struct K053260Chip {
    struct Channel {
        int pan = 4; // the eighths of the level that go to a frame's first sample

        bool playing = false;
        s64 address = 0;
        s64 limit = 0;    // in nibbles from the address
        s64 position = 0; // the same; channel 0's also counts the bytes that the CPU has read
        s64 phase = 0;    // in 1/65536 sample
        int signal = 0;
    };

    double clocksPerFrame = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int channelMask = kAllChannels;

    std::array<u8, 0x30> regs{};
    std::array<Channel, 4> channels{};
};

void K053260_Init(K053260Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom);

void K053260_Write(K053260Chip& chip, int reg, int value);

// The bytes of the ROM come with their sign.
int K053260_Read(K053260Chip& chip, int reg);

void K053260_Update(K053260Chip& chip, int frames);

} // namespace vorna
