#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The PCM section of Q-Sound: sixteen voices of 8-bit samples that always loop.
struct QSoundChip {
    struct Voice {
        int bank = 0;
        int address = 0;
        int end = 0;
        int loopLength = 0;
        int step = 0; // in 1/65536 byte
        int fraction = 0;
        int volume = 0; // also the key: the voice runs while it is not 0
        int pan = 0;    // from 0, all in a frame's second sample, to 32
        int current = 0;
    };

    float stepFactor = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int channelMask = kAllChannels;

    u16 latch = 0;
    std::array<Voice, 16> voices{};
};

void QSOUND_Init(QSoundChip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom);

// The CPU fills a 16-bit latch and then names the register that takes it.
void QSOUND_WriteDataHigh(QSoundChip& chip, int value);
void QSOUND_WriteDataLow(QSoundChip& chip, int value);
void QSOUND_WriteReg(QSoundChip& chip, int reg);

// Always ready.
constexpr int QSOUND_ReadStatus(const QSoundChip&) {
    return 0x80;
}

void QSOUND_Update(QSoundChip& chip, int frames);

} // namespace vorna
