/*
 * Plays two looping or one-shot channels of samples from a ROM, each until a marked byte. Register
 * writes fill a channel's pitch and start address, and an access to its key register starts it
 * from them. Pitch, levels and loop flag are read at each update, so they can change while a
 * channel plays. The start address and bank count only at a start or when a loop goes round.
 */
#include "sound/pcm/k007232.h"

#include "sound/voice_sum.h"

namespace vorna {

namespace {

using Channel = K007232Chip::Channel;

enum ChannelRegister { kPitchLow, kPitchHigh, kStartLow, kStartMiddle, kStartHigh, kKey, kChannelRegisters };
enum Register { kLevels = 12, kLoop = 13, kStereoLevels = 28 };

constexpr int kEndMark = 0x80;
constexpr int kFractionBits = 14;

// Bank 1 with bit 0 of the high register set and the other two registers at 0 gives 0x20000 +
// 0x10000 = 0x30000.
u64 StartAddress(const Channel& channel) {
    const auto& regs = channel.regs;
    return channel.bank << 17 | Bit(regs[kStartHigh], 0) << 16 | regs[kStartMiddle] << 8 | regs[kStartLow];
}

// The pitch is the reload value of a 9-bit counter. The odd factors are tuning, and the boards' clocks go with them.
u64 StepOf(const K007232Chip& chip, const Channel& channel) {
    // The period lies between 1 and 512, so the division below never meets a zero. A pitch of
    // 0x100 gives 256 and doubles the step of pitch 0.
    const int period = 512 - (Bit(channel.regs[kPitchHigh], 0) << 8 | channel.regs[kPitchLow]);
    return static_cast<u64>(chip.clocksPerFrame * (28160.0 / period * (1 / 440.0)) * 14647.07072);
}

void StartChannel(Channel& channel) {
    channel.playing = true;
    channel.address = StartAddress(channel);
    channel.fraction = 0;
}

void SetLevels(Channel& channel, int first, int second) {
    channel.levelFirst = first;
    channel.levelSecond = second;
}

void WriteLevels(K007232Chip& chip, int value) {
    const int high = Bits(value, 4, 4);
    const int low = Bits(value, 0, 4);
    switch (chip.layout) {
    // The low nibble goes to the first side here, the reverse of K007232_SetVolume: 0x5A gives a
    // first level of 10 and a second of 5.
    case K007232_LAYOUT_STEREO: SetLevels(chip.channels[1], low, high); break;
    case K007232_LAYOUT_SWAPPED:
        SetLevels(chip.channels[0], low, low);
        SetLevels(chip.channels[1], high, high);
        break;
    case K007232_LAYOUT_EXTERNAL:
        if (chip.listener)
            chip.listener->ChipEvent(chip.index, {CHIP_EVENT_K007232_PORT, PORT_WRITE, kLevels, value});
        break;
    default: SetLevels(chip.channels[0], high, high); SetLevels(chip.channels[1], low, low);
    }
}

// The chip looks one byte ahead, so a sample ends on the byte before its mark. No step goes further than that.
u64 Advance(SampleRom rom, u64 address, u64 bytes) {
    // Bytes are passed one at a time because a long step could otherwise jump over a mark.
    for (; bytes > 0 && address + 1 < rom.size() && !(rom[address + 1] & kEndMark); --bytes)
        ++address;
    return address;
}

void Play(Channel& channel, SampleRom rom, u64 step, StereoPair levels, VoiceSum sum) {
    for (StereoPair& frame : sum) {
        // The test for the mark reads the next byte too, so the last byte of the ROM cannot be
        // played.
        if (channel.address + 1 >= rom.size()) {
            channel.playing = false;
            return;
        }
        const int sample = rom[channel.address];
        // True on the byte before a mark or on a mark itself. A one-shot stops without playing
        // that byte; a loop plays it for one frame and then restarts.
        const bool atEnd = (sample | rom[channel.address + 1]) & kEndMark;
        if (atEnd && !channel.loop) {
            channel.playing = false;
            return;
        }
        // Without its mark bit the byte runs from 0 to 127, and 64 is silence.
        AddSample(frame, (sample & ~kEndMark) - 64, levels, 0);

        channel.fraction += step;
        // With a step of 24576 and no fraction, the address moves one byte and 8192 stays over. A
        // restart drops the whole bytes but keeps that remainder.
        channel.address =
            atEnd ? StartAddress(channel) : Advance(rom, channel.address, channel.fraction >> kFractionBits);
        channel.fraction %= 1 << kFractionBits;
    }
}

} // namespace

void K007232_Init(K007232Chip& chip, int layout, int index, int clock, int rate, StreamBuffer buffer, SampleRom rom) {
    // Clears the listener and both channels, so callback, banks and volumes have to be set after
    // this.
    chip = {.layout = layout & 15,
            .index = index,
            .clocksPerFrame = static_cast<double>(clock) / rate,
            .buffer = buffer,
            .rom = rom};
}

void K007232_SetPortCallback(K007232Chip& chip, CChipListener* listener) {
    chip.listener = listener;
}

void K007232_SetBank(K007232Chip& chip, int channel, int bank) {
    // A playing channel stays in its old bank until it starts again or loops.
    chip.channels[channel & 1].bank = bank & 7;
}

void K007232_SetBanks(K007232Chip& chip, int value) {
    // A value of 0x0E selects bank 2 for channel 0 and bank 3 for channel 1.
    K007232_SetBank(chip, 0, Bits(value, 0, 2));
    K007232_SetBank(chip, 1, Bits(value, 2, 2));
}

void K007232_SetVolume(K007232Chip& chip, int channel, int value) {
    SetLevels(chip.channels[channel & 1], Bits(value, 4, 4), Bits(value, 0, 4));
}

void K007232_WriteReg(K007232Chip& chip, int reg, int value) {
    if (InRange(reg, 0, kLevels - 1)) {
        Channel& channel = chip.channels[reg / kChannelRegisters];
        // The key register has no place in regs, which ends at the start address, so it must not
        // reach the store below.
        if (reg % kChannelRegisters == kKey)
            StartChannel(channel);
        else
            channel.regs[reg % kChannelRegisters] = value;
    } else if (reg == kLevels) {
        WriteLevels(chip, value);
    } else if (reg == kLoop) {
        chip.channels[0].loop = Bit(value, 0);
        chip.channels[1].loop = Bit(value, 1);
    } else if (reg == kStereoLevels && chip.layout == K007232_LAYOUT_STEREO) {
        SetLevels(chip.channels[0], Bits(value, 0, 4), Bits(value, 4, 4));
    }
}

int K007232_ReadReg(K007232Chip& chip, int reg) {
    if (reg == kKey || reg == kChannelRegisters + kKey)
        StartChannel(chip.channels[reg / kChannelRegisters]);
    return 0;
}

void K007232_WriteRegAlt(K007232Chip& chip, int reg, int value) {
    if (reg == kLevels && chip.layout == K007232_LAYOUT_STEREO)
        K007232_SetVolume(chip, 0, value);
}

void K007232_Update(K007232Chip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < std::ssize(chip.channels); ++i) {
            Channel& channel = chip.channels[i];
            // The highest level, 15, becomes 240, which takes the lowest sample, -64, to -15360.
            const StereoPair levels = {16 * channel.levelFirst, 16 * channel.levelSecond};
            if (channel.playing)
                Play(channel, chip.rom, StepOf(chip, channel), Unmuted(chip.channelMask, i, levels), sum);
        }
    });
}

} // namespace vorna
