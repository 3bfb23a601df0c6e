#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// The SEGA PCM: sixteen channels of unsigned 8-bit samples, whose registers the CPU sees as 256 bytes of memory.
struct SegaPcmChip {
    struct Channel {
        bool playing = false;
        s64 bankAddress = 0;
        int start = 0;
        int position = 0; // in the bank, in 1/1024 byte
    };

    int pitchScale = 0;
    StreamBuffer buffer;
    SampleRom rom;
    int bankSize = 0;
    int bankMode = 0;
    int channelMask = kAllChannels;

    std::array<u8, 256> regs{};
    std::array<Channel, 16> channels{};
};

// The pitch base is the number of bytes that a pitch of 128 plays in a second.
void SEGAPCM_Init(SegaPcmChip& chip, int rate, StreamBuffer buffer, SampleRom rom, int bankSize, int pitchBase);

// The low four bits of the mode tell which bits of a channel's control register are its bank: 4 to 6 for mode 0, as at
// first; 4 to 7 for 1; 3 to 7 for 2; none for 3; 4 and 5 for 4; bit 4 for any other.
void SEGAPCM_SetBankMode(SegaPcmChip& chip, int mode);

// These take the low byte of the address.
void SEGAPCM_Write(SegaPcmChip& chip, int address, int value);
int SEGAPCM_Read(const SegaPcmChip& chip, int address);

void SEGAPCM_Update(SegaPcmChip& chip, int frames);

} // namespace vorna
