#pragma once

#include "sound/adpcm/oki_adpcm.h"
#include "sound/chip.h"

#include <array>
#include <optional>

namespace vorna {

// How a board extends the chip's 256 KB of addresses. Any other number is no banking.
enum MSM6295BankMode {
    MSM6295_BANK_NONE = 0,
    MSM6295_BANK_64K = 1,        // each 32 phrases, table entries and samples, lie in the 64 KB bank of one register
    MSM6295_BANK_256K = 2,       // register 0 switches everything
    MSM6295_BANK_UPPER_128K = 4, // phrases 0 to 89 lie in the upper half, which register 0 switches
};

// The OKI MSM6295: four ADPCM voices that play phrases from a ROM that begins with their table.
struct MSM6295Chip {
    struct Voice {
        bool playing = false;
        int volume = 0;
        s64 position = 0; // in 1/128 nibble
        s64 end = 0;
        s64 nibble = 0; // the next to decode
        OkiDecoder decoder;
    };

    int clock = 0;
    int rate = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int channelMask = kAllChannels;

    int step = 0;
    int bankMode = MSM6295_BANK_NONE;
    std::array<int, 4> banks{};
    std::optional<int> phrase; // latched until the next byte names a voice for it
    std::array<Voice, 4> voices{};
};

void MSM6295_Init(MSM6295Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom);

// The sample rate is the clock over 132 while the pin is high, as it is at first, and over 165 while it is low.
void MSM6295_SetSSPin(MSM6295Chip& chip, int level);

// Banks count when a phrase starts.
void MSM6295_SetBankMode(MSM6295Chip& chip, int mode);
void MSM6295_SetBank(MSM6295Chip& chip, int bankRegister, int value);

void MSM6295_Write(MSM6295Chip& chip, int value);

// A bit for each voice that plays.
int MSM6295_ReadStatus(const MSM6295Chip& chip);

void MSM6295_Update(MSM6295Chip& chip, int frames);

} // namespace vorna
