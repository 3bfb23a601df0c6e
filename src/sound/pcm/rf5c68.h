#pragma once

#include "sound/chip.h"

#include <array>
#include <vector>

namespace vorna {

// The Ricoh RF5C68: eight channels that play sign-and-magnitude bytes from 64 KB of RAM. A byte of 0xFF sends a channel
// to its loop address.
struct RF5C68Chip {
    struct Channel {
        std::array<u8, 6> regs{};
        bool playing = false;
        u16 address = 0;
        s64 fraction = 0; // in 1/65536 byte
        int previous = 0;
        int current = 0;
    };

    float stepFactor = 0;
    StreamBuffer buffer;
    int channelMask = kAllChannels; // on this chip a muted channel stands still

    std::vector<u8> ram;
    int ramBank = 0;
    bool enabled = false;
    int offBits = 0xFF;
    int selected = 0;
    std::array<Channel, 8> channels{};
};

void RF5C68_Init(RF5C68Chip& chip, int clock, int rate, StreamBuffer buffer);

void RF5C68_WriteReg(RF5C68Chip& chip, int reg, int value);

// The CPU's window on the RAM: the low twelve bits of the address, in the bank that the control register selects.
void RF5C68_WriteRam(RF5C68Chip& chip, int address, int value);
int RF5C68_ReadRam(const RF5C68Chip& chip, int address);

void RF5C68_Update(RF5C68Chip& chip, int frames);

} // namespace vorna
