#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// How a board wires the level register, 12. Only the low four bits of a board's code count.
enum K007232Layout {
    K007232_LAYOUT_MONO = 0,     // and any code not named here: channel 0 in the high nibble, channel 1 in the low one
    K007232_LAYOUT_STEREO = 3,   // channel 1's two levels; register 28 has channel 0's
    K007232_LAYOUT_SWAPPED = 4,  // channel 0 in the low nibble, channel 1 in the high one
    K007232_LAYOUT_EXTERNAL = 5, // goes to the board as an event
};

// The Konami 007232: two channels of 7-bit PCM. A byte with bit 7 set ends a sample.
struct K007232Chip {
    struct Channel {
        std::array<u8, 5> regs{}; // pitch and start address, low bytes first
        int bank = 0;
        int levelFirst = 0;
        int levelSecond = 0;
        bool loop = false;

        bool playing = false;
        u64 address = 0;
        u64 fraction = 0; // in 1/16384 byte
    };

    int layout = K007232_LAYOUT_MONO;
    int index = 0;
    double clocksPerFrame = 0;
    StreamBuffer buffer;
    SampleRom rom;
    CChipListener* listener = nullptr;
    int channelMask = kAllChannels;

    std::array<Channel, 2> channels{};
};

void K007232_Init(K007232Chip& chip, int layout, int index, int clock, int rate, StreamBuffer buffer, SampleRom rom);
void K007232_SetPortCallback(K007232Chip& chip, CChipListener* listener);

// A bank is 128 KB. SetBanks takes two bits for each channel, channel 0's lowest.
void K007232_SetBank(K007232Chip& chip, int channel, int bank);
void K007232_SetBanks(K007232Chip& chip, int value);

// The high nibble is the level of a frame's first sample, the low one that of its second.
void K007232_SetVolume(K007232Chip& chip, int channel, int value);

// Any access to register 5 or 11, a read too, starts that channel. A read gives 0.
void K007232_WriteReg(K007232Chip& chip, int reg, int value);
int K007232_ReadReg(K007232Chip& chip, int reg);

// A second address range, in which the stereo layout has channel 0's levels at register 12.
void K007232_WriteRegAlt(K007232Chip& chip, int reg, int value);

void K007232_Update(K007232Chip& chip, int frames);

} // namespace vorna
