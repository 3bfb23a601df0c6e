#pragma once

#include "sound/chip.h"
#include "sound/psg/square_wave.h"

#include <array>

namespace vorna {

// The AY-3-8910 and YM2149: three square waves, noise, an envelope and two I/O ports. It is also the SSG of the OPN
// chips.
struct AY8910Chip {
    int index = 0;
    StreamBuffer buffer;
    CChipListener* listener = nullptr;
    ChipEventCode portEvent = CHIP_EVENT_AY_PORT;
    int channelMask = kAllChannels;

    std::array<u8, 16> regs{};
    int regLatch = 0;
    std::array<int, 32> volTable{};
    s64 step = 0; // eight clocks

    std::array<PsgChannel, 3> tones{};

    PsgCounter noise;
    int noiseShift = 0;
    bool noiseHigh = false;

    PsgCounter envelope;
    int envCount = 0;  // runs from 31 down to 0
    int envAttack = 0; // 0x1F turns the ramp upward
    bool envHold = false;
    bool envAlternate = false;
    bool envHolding = false;
};

void AY8910_Init(AY8910Chip& chip, int index, int clock, int rate, StreamBuffer buffer);
void AY8910_Reset(AY8910Chip& chip);

// A period takes the new clock when its registers are next written.
void AY8910_SetClock(AY8910Chip& chip, int clock, int rate);

// In steps of 0.2 dB.
void AY8910_SetGain(AY8910Chip& chip, int gain);

// Accesses to the two ports then reach the listener as events with this code.
void AY8910_SetPortCallback(AY8910Chip& chip, CChipListener* listener, ChipEventCode code);

void AY8910_SelectReg(AY8910Chip& chip, int reg);
void AY8910_WriteData(AY8910Chip& chip, int value);
void AY8910_WriteReg(AY8910Chip& chip, int reg, int value);
int AY8910_ReadData(AY8910Chip& chip);

void AY8910_Update(AY8910Chip& chip, int frames);

} // namespace vorna
