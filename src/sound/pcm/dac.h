#pragma once

#include "sound/chip.h"
#include "sound/self_clocked.h"

#include <vector>

namespace vorna {

// Converters that the CPU writes directly. Their values are sampled at a fixed rate.
struct DacChip {
    struct Channel {
        s16 output = 0;
        CRecording recording;
    };

    int index = 0;
    StreamBuffer buffer;
    CChipListener* listener = nullptr;
    int channelMask = kAllChannels;

    CSampleClock clock;
    std::vector<Channel> channels;
};

void DAC_Init(DacChip& chip, int channels, int index, StreamBuffer buffer, int sampleRate);

// The listener hears of each sample after it has been taken.
void DAC_SetTickCallback(DacChip& chip, CChipListener* listener);

// A channel that does not exist is ignored. An unsigned byte has its zero at 128.
void DAC_WriteValue(DacChip& chip, int channel, int value);
void DAC_WriteUnsigned8(DacChip& chip, int channel, int value);

// Records the value of every channel, as the clock does when it ticks.
void DAC_TakeSample(DacChip& chip);

// Runs after every CPU slice, and costs next to nothing between the clock's ticks.
inline void DAC_AdvanceTimer(DacChip& chip, float microseconds) {
    if (chip.clock.Tick(microseconds))
        DAC_TakeSample(chip);
}

void DAC_Resample(DacChip& chip, int frames);

} // namespace vorna
