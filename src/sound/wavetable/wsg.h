#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

struct WsgVoice {
    int frequency = 0; // 20 bits
    int waveform = 0;
    u32 step = 0;
    u32 phase = 0;
};

// Namco's waveform sound generator: eight voices of eight registers each, which loop waveforms from a PROM or from the
// board's RAM. It is silent until it is enabled.
struct WsgCore {
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    SampleRom waves;
    int channelMask = kAllChannels;

    bool enabled = false;
    std::array<u8, 64> regs{};
    std::array<WsgVoice, 8> voices{};
};

// The volume is in a voice's register 0, and waveform and frequency in 1 to 3, high byte first. A waveform has 32 steps
// of four bits.
struct WsgChip : WsgCore {};

// The volume is in register 3, and frequency and waveform in 4 to 6, low byte first. It plays an octave higher.
struct WsgHiChip : WsgCore {};

// As the first, with the second output's volume in register 4. A waveform has 16 steps of eight bits.
struct StereoWsgChip : WsgCore {};

// For all three layouts.
void WSG_Init(WsgCore& chip, int clock, int rate, StreamBuffer buffer, SampleRom waves);

void WSG_SetEnable(WsgChip& chip, bool on);
void WSG_Write(WsgChip& chip, int reg, int value);
void WSG_Update(WsgChip& chip, int frames);

void WSGHI_SetEnable(WsgHiChip& chip, bool on);
void WSGHI_Write(WsgHiChip& chip, int reg, int value);
void WSGHI_Update(WsgHiChip& chip, int frames);

void STEREOWSG_SetEnable(StereoWsgChip& chip, bool on);
void STEREOWSG_Write(StereoWsgChip& chip, int reg, int value);
void STEREOWSG_Update(StereoWsgChip& chip, int frames);

} // namespace vorna
