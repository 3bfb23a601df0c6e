#pragma once

#include "sound/chip.h"
#include "sound/self_clocked.h"

namespace vorna {

// The NEC uPD7759: one ADPCM voice. Standing alone it plays numbered samples from its ROM; as a slave it asks the board
// for each byte.
struct UPD7759Chip {
    int index = 0;
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    bool slave = false;
    int channelMask = kAllChannels;

    bool resetPin = false;
    bool startPin = false;
    bool playing = false;
    int stepIndex = 0;
    int signal = 0;

    SampleRom rom;
    int sampleNumber = 0;
    SampleRom data;
    s64 nibblePos = 0;
    int step = 0; // in 1/256 nibble
    int phase = 0;

    CChipListener* listener = nullptr;
    bool headerSeen = false;
    bool afterZero = false; // the last data byte was 0
    CSampleClock requests;
    CRecording recording;
};

void UPD7759_Init(UPD7759Chip& chip, int index, int clock, int rate, StreamBuffer buffer, bool slave);

// Each acts when its level rises from 0.
void UPD7759_SetResetPin(UPD7759Chip& chip, int level);
void UPD7759_SetStartPin(UPD7759Chip& chip, int level);

bool UPD7759_IsIdle(const UPD7759Chip& chip);

// ---- Standing alone ----

void UPD7759_SetRom(UPD7759Chip& chip, SampleRom rom);
void UPD7759_SetSampleNumber(UPD7759Chip& chip, int number);
void UPD7759_Update(UPD7759Chip& chip, int frames);

// ---- As a slave ----

void UPD7759_SetCallback(UPD7759Chip& chip, CChipListener* listener);
void UPD7759_WriteData(UPD7759Chip& chip, int value);
void UPD7759_AdvanceTimer(UPD7759Chip& chip, float microseconds);
void UPD7759_Resample(UPD7759Chip& chip, int frames);

} // namespace vorna
