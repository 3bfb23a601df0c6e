#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The Namco C140: 24 voices of 8-bit samples, linear or in floating point. Its timer is not emulated.
struct C140Chip {
    // A key-on takes all of it from the registers.
    struct Voice {
        bool playing = false;
        int mode = 0;
        s64 address = 0; // these three are offsets in the ROM
        s64 end = 0;
        s64 loop = 0;
        s64 fraction = 0; // in 1/65536 byte
        int previous = 0;
        int current = 0;
    };

    float stepFactor = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int bankMode = 0;
    int channelMask = kAllChannels;
    bool interpolate = true;

    std::array<u8, 512> regs{};
    std::array<Voice, 24> voices{};
};

// Bank modes 0 to 2 are three wirings of the address lines to the ROMs. With any other they go straight through.
void C140_Init(C140Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom, int bankMode);
void C140_SetInterpolation(C140Chip& chip, bool on);

void C140_WriteReg(C140Chip& chip, int reg, int value);
int C140_ReadReg(const C140Chip& chip, int reg);

void C140_Update(C140Chip& chip, int frames);

} // namespace vorna
