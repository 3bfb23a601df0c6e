/*
 * Mixes channels whose bytes the CPU loads into the chip's own RAM. Channel registers go to the
 * channel that an earlier control write selected, so the selection has to come first. An update
 * fetches bytes as a channel's fraction passes whole bytes, interpolates between the last two and,
 * once the channels are added, scales the sum. A channel stops by an off bit or by finding the
 * mark at its loop address.
 */
#include "sound/pcm/rf5c68.h"

#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

namespace {

using Channel = RF5C68Chip::Channel;

// Those up to ST belong to the selected channel.
enum Register { kENV, kPAN, kFDL, kFDH, kLSL, kLSH, kST, kControl, kOnOff };

constexpr int kChannels = 8;
constexpr int kLoopMark = 0xFF;

int RamAddress(const RF5C68Chip& chip, int address) {
    // Bank 3 and address 0x1234 give 0x3234, so with a four-bit bank the result stays within the
    // 64 KB.
    return chip.ramBank << 12 | Bits(address, 0, 12);
}

// Bit 6 tells whether the low bits select a channel or a bank.
void WriteControl(RF5C68Chip& chip, int value) {
    chip.enabled = Bit(value, 7);
    if (Bit(value, 6))
        chip.selected = Bits(value, 0, 3);
    else
        chip.ramBank = Bits(value, 0, 4);
}

void WriteOnOff(RF5C68Chip& chip, int offBits) {
    for (int i = 0; i < kChannels; ++i) {
        // A repeated write changes no bit and so restarts nothing. The address is left alone here;
        // it comes from ST or from where play last stood.
        if (Bit(offBits ^ chip.offBits, i)) {
            Channel& channel = chip.channels[i];
            channel.playing = !Bit(offBits, i);
            channel.fraction = channel.previous = channel.current = 0;
        }
    }
    chip.offBits = offBits;
}

// A loop that begins with the mark ends the sound.
void Fetch(Channel& channel, SampleRom ram) {
    // The 16-bit address wraps from 0xFFFF to 0, which keeps it inside the RAM.
    if (ram[channel.address] == kLoopMark)
        channel.address = channel.regs[kLSH] << 8 | channel.regs[kLSL];
    const int byte = ram[channel.address++];
    const int magnitude = Bits(byte, 0, 7);
    channel.playing = byte != kLoopMark;
    channel.previous = channel.current;
    // A set bit 7 means positive: 0x85 is 5 and 0x05 is -5.
    channel.current = !channel.playing ? 0 : Bit(byte, 7) ? magnitude : -magnitude;
}

Channel Play(Channel channel, const RF5C68Chip& chip, VoiceSum sum) {
    const auto& regs = channel.regs;
    // With a factor of 1, a frequency of 0x0800 gives 0x800 * 32 = 0x10000, one byte a frame.
    const auto step = static_cast<s64>((regs[kFDH] << 8 | regs[kFDL]) * 32 * double{chip.stepFactor});
    const StereoPair levels = {Bits(regs[kPAN], 0, 4) * regs[kENV], Bits(regs[kPAN], 4, 4) * regs[kENV]};
    for (StereoPair& frame : sum) {
        channel.fraction += step;
        // Bytes are fetched one by one even when the step passes several, so that a mark among
        // them is not missed.
        for (s64 bytes = channel.fraction >> 16; bytes > 0 && channel.playing; --bytes)
            Fetch(channel, chip.ram);
        channel.fraction &= 0xFFFF;
        AddSample(frame, Interpolate(channel.previous, channel.current, channel.fraction), levels, 0);
        if (!channel.playing)
            break;
    }
    return channel;
}

} // namespace

// The chip's sample rate is tuned to a 308th of the clock.
void RF5C68_Init(RF5C68Chip& chip, int clock, int rate, StreamBuffer buffer) {
    chip = {.stepFactor = static_cast<float>(clock * 0.0032467532 / rate), .buffer = buffer};
    chip.ram.resize(0x10000);
}

void RF5C68_WriteReg(RF5C68Chip& chip, int reg, int value) {
    Channel& channel = chip.channels[chip.selected];
    if (InRange(reg, kENV, kLSH))
        channel.regs[reg] = value;
    else if (reg == kST)
        channel.address = value << 8;
    else if (reg == kControl)
        WriteControl(chip, value);
    else if (reg == kOnOff)
        WriteOnOff(chip, value);
}

void RF5C68_WriteRam(RF5C68Chip& chip, int address, int value) {
    chip.ram[RamAddress(chip, address)] = value;
}

int RF5C68_ReadRam(const RF5C68Chip& chip, int address) {
    return chip.ram[RamAddress(chip, address)];
}

void RF5C68_Update(RF5C68Chip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < kChannels; ++i) {
            Channel& channel = chip.channels[i];
            if (chip.enabled && channel.playing && Bit(chip.channelMask, i))
                channel = Play(channel, chip, sum);
        }
        // Scaling waits until the channels are added, so that their low bits still count in the
        // sum.
        for (StereoPair& frame : sum)
            frame = {std::max(frame.first >> 5, -32767), std::max(frame.second >> 5, -32767)};
    });
}

} // namespace vorna
