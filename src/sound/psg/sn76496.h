#pragma once

#include "sound/chip.h"
#include "sound/psg/square_wave.h"

#include <array>

namespace vorna {

// The SN76496: three square waves and noise behind one write-only port.
struct SN76496Chip {
    int rate = 0;
    StreamBuffer buffer;
    int channelMask = kAllChannels;

    s64 step = 0; // sixteen clocks
    int lastReg = 0;
    std::array<int, 3> tonePeriods{};
    std::array<PsgChannel, 4> channels{}; // the last is the noise

    int noiseControl = 0;
    int noiseShift = 0;
    int noiseFeedback = 0;
};

void SN76496_Init(SN76496Chip& chip, int clock, int rate, StreamBuffer buffer);

// A period takes the new clock when its register is next written.
void SN76496_SetClock(SN76496Chip& chip, int clock);

void SN76496_Write(SN76496Chip& chip, int value);

void SN76496_Update(SN76496Chip& chip, int frames);

} // namespace vorna
