/*
 * Plays banked samples under registers that are kept as plain memory. A control write starts or
 * stops its channel with the start address and bank mode of that moment, so those have to be set
 * beforehand; pitch, end and levels are read afresh at each update. A channel that reaches its end
 * sets its own stop bit, which the CPU can then read back.
 */
#include "sound/pcm/sega_pcm.h"

#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

namespace {

// A channel has eight registers in each half of the window.
enum ChannelRegister {
    kLevelSecond = 2,
    kLevelFirst = 3,
    kStartLow = 4,
    kStartHigh = 5,
    kEndPage = 6,
    kPitch = 7,
    kControl = 0x86,
};

constexpr int kChannels = 16;
constexpr int kStopped = 0x01; // in the control register
constexpr int kFractionBits = 10;

u8& Register(SegaPcmChip& chip, int channel, ChannelRegister reg) {
    // The control register of channel 2 is at 8 * 2 + 0x86 = 0x96.
    return chip.regs[8 * channel + reg];
}

int BankOf(int mode, int control) {
    switch (mode) {
    case 0: return Bits(control, 4, 3);
    case 1: return Bits(control, 4, 4);
    case 2: return Bits(control, 3, 5);
    case 3: return 0;
    case 4: return Bits(control, 4, 2);
    default: return Bit(control, 4);
    }
}

void WriteControl(SegaPcmChip& chip, int channel, int control) {
    const int start = Register(chip, channel, kStartHigh) << 8 | Register(chip, channel, kStartLow);
    // This replaces the whole channel, so a write without the stop bit starts again even a channel
    // that is playing.
    chip.channels[channel] = {.playing = !(control & kStopped),
                              .bankAddress = s64{chip.bankSize} * BankOf(chip.bankMode, control),
                              .start = start,
                              .position = start << kFractionBits};
}

// A channel without a pitch, or one that starts beyond its end, waits for better values.
void AddChannel(SegaPcmChip& chip, int index, VoiceSum sum) {
    SegaPcmChip::Channel& channel = chip.channels[index];
    // When the pitch base equals the rate the scale is 1024, and a pitch of 64 then gives 512,
    // half a byte a frame.
    const int step = chip.pitchScale * Register(chip, index, kPitch) >> 7;
    // An end page of 0x12 gives 0x12FF, and play stops on reaching that byte.
    const int end = Register(chip, index, kEndPage) << 8 | 0xFF;
    if (step == 0 || channel.start > end)
        return;
    const auto level = [&](ChannelRegister reg) { return Register(chip, index, reg) & 0x3F; };
    const StereoPair levels = Unmuted(chip.channelMask, index, {level(kLevelFirst), level(kLevelSecond)});

    int position = channel.position;
    for (StereoPair& frame : sum) {
        const int offset = position >> kFractionBits;
        if (offset >= end) {
            // The position need not be kept, because the channel plays again only after a control
            // write, which sets it anew.
            channel.playing = false;
            Register(chip, index, kControl) |= kStopped;
            return;
        }
        AddSample(frame, UnsignedSampleAt(chip.rom, channel.bankAddress + offset), levels, 2);
        position += step;
    }
    channel.position = position;
}

} // namespace

void SEGAPCM_Init(SegaPcmChip& chip, int rate, StreamBuffer buffer, SampleRom rom, int bankSize, int pitchBase) {
    chip = {.pitchScale = (pitchBase << kFractionBits) / rate, .buffer = buffer, .rom = rom, .bankSize = bankSize};
}

void SEGAPCM_SetBankMode(SegaPcmChip& chip, int mode) {
    // A channel keeps the bank it has until its next control write.
    chip.bankMode = mode & 15;
}

void SEGAPCM_Write(SegaPcmChip& chip, int address, int value) {
    chip.regs[address & 0xFF] = value;
    // The mask drops the channel's bits, 3 to 6: 0x9E passes as 0x86 and belongs to channel 3.
    if ((address & 0x87) == kControl)
        WriteControl(chip, Bits(address, 3, 4), value);
}

int SEGAPCM_Read(const SegaPcmChip& chip, int address) {
    return chip.regs[address & 0xFF];
}

void SEGAPCM_Update(SegaPcmChip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < kChannels; ++i) {
            if (chip.channels[i].playing)
                AddChannel(chip, i, sum);
        }
    });
}

} // namespace vorna
