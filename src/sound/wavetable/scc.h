#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

struct SccChannel {
    bool key = false;
    int volume = 0;
    u32 step = 0;
    u32 counter = 0; // the place in the waveform, with 16 bits of fraction
    std::array<s8, 32> waveform{};
};

// Konami's SCC: five channels that loop waveforms held in the chip's own registers.
struct SccChip {
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    int channelMask = kAllChannels;

    std::array<u8, 256> regs{};
    std::array<SccChannel, 5> channels{};
};

void SCC_Init(SccChip& chip, int clock, int rate, StreamBuffer buffer);
void SCC_Reset(SccChip& chip);

// Four waveforms, of which the last two channels share one, and the controls from 0x80.
void SCC_Write(SccChip& chip, int reg, int value);
int SCC_Read(const SccChip& chip, int reg);

// The same chip through the SCC+ layout: five waveforms, and the controls from 0xA0.
void SCCPLUS_Write(SccChip& chip, int reg, int value);
int SCCPLUS_Read(const SccChip& chip, int reg);

void SCC_Update(SccChip& chip, int frames);

} // namespace vorna
