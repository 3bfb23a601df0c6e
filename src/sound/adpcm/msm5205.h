#pragma once

#include "sound/adpcm/oki_adpcm.h"
#include "sound/chip.h"
#include "sound/self_clocked.h"

namespace vorna {

// The OKI MSM5205: one ADPCM voice. Either it plays a block of memory, or the board feeds it at each tick of its VCK
// output.
struct MSM5205Chip {
    int index = 0;
    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    int channelMask = kAllChannels;

    int levelFirst = 0;
    int levelSecond = 0;
    bool playing = false;
    OkiDecoder decoder;

    SampleRom data;
    s64 nibblePos = 0;
    int step = 0; // in 1/256 nibble
    int phase = 0;

    CChipListener* listener = nullptr;
    bool vckEnabled = false;
    CSampleClock vck;
    CRecording recording;
};

void MSM5205_Init(MSM5205Chip& chip, int index, int clock, int rate, StreamBuffer buffer);

// VCK is the clock over 96 for 0, over 64 for 1, and over 48 for 2, as at first, or 3.
void MSM5205_SetPrescaler(MSM5205Chip& chip, int select);

// From 0 to 15: for both samples of a frame, or for each.
void MSM5205_SetVolume(MSM5205Chip& chip, int level);
void MSM5205_SetVolumeLR(MSM5205Chip& chip, int first, int second);

// Off holds the chip in reset. On does nothing to a chip that plays.
void MSM5205_SetPlay(MSM5205Chip& chip, bool on);
bool MSM5205_IsPlaying(const MSM5205Chip& chip);

// ---- Playing from memory, a byte in each VCK period ----

// Plays the first `length` bytes of the data, as far as it has them. A length of 0 or less does nothing at all.
void MSM5205_Play(MSM5205Chip& chip, SampleRom data, int length);

// In bytes; 0 when nothing plays.
int MSM5205_GetPosition(const MSM5205Chip& chip);

void MSM5205_Update(MSM5205Chip& chip, int frames);

// ---- Fed by the board ----

// The listener hears VCK only while that is enabled, which at first it is not.
void MSM5205_SetVckCallback(MSM5205Chip& chip, CChipListener* listener);
void MSM5205_EnableVckCallback(MSM5205Chip& chip, bool on);

// Takes the low four bits.
void MSM5205_WriteData(MSM5205Chip& chip, int nibble);

void MSM5205_AdvanceTimer(MSM5205Chip& chip, float microseconds);
void MSM5205_Resample(MSM5205Chip& chip, int frames);

} // namespace vorna
