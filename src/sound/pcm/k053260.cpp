#include "sound/pcm/k053260.h"

#include "sound/pcm/konami_dpcm.h"
#include "sound/sample_math.h"
#include "sound/voice_sum.h"

#include <utility>

namespace vorna {

namespace {

using Channel = K053260Chip::Channel;

// The first three have two bytes, the low one first.
enum ChannelRegister { kPitch = 0, kLength = 2, kStart = 4, kBank = 6, kVolume = 7, kChannelSize = 8 };
enum Register {
    kFirstChannel = 0x08,
    kKeys = 0x28, // a bit for each channel; its reverse flag lies four bits higher
    kStatus = 0x29,
    kLoops = 0x2A, // a bit for each channel; its DPCM flag lies four bits higher
    kPan = 0x2C,   // two registers with three bits for each of two channels
    kRomData = 0x2E,
    kControl = 0x2F,
};
enum ControlBit {
    kRewind = 0x01,
    kHold = 0x04, // the ROM reads as 0, and a DPCM channel that ends leaves its key bit alone
};

constexpr int kChannels = 4;
constexpr int kLevelShift = 4;
constexpr s64 kSampleTime = 0x10000; // of the phase

int Register8(const K053260Chip& chip, int channel, int reg) {
    return chip.regs[kFirstChannel + channel * kChannelSize + reg];
}

int Register16(const K053260Chip& chip, int channel, int low) {
    return Register8(chip, channel, low + 1) << 8 | Register8(chip, channel, low);
}

s64 StartAddress(const K053260Chip& chip, int channel) {
    return Register8(chip, channel, kBank) << 16 | Register16(chip, channel, kStart);
}

// In 1/65536 byte. The pitch is the reload value of a 10-bit counter. The odd factors are tuning, and the boards'
// clocks go with them.
s64 StepOf(const K053260Chip& chip, int channel) {
    const int period = 1024 - Bits(Register16(chip, channel, kPitch), 0, 10);
    return static_cast<s64>(chip.clocksPerFrame * (56320.0 / period * (1 / 440.0)) * 58654.72);
}

// Each pass of a loop takes the registers as they are then.
void LoadSample(K053260Chip& chip, int index) {
    chip.channels[index].address = StartAddress(chip, index);
    chip.channels[index].limit = 2 * Register16(chip, index, kLength);
}

void SetKey(K053260Chip& chip, int index, bool on) {
    Channel& channel = chip.channels[index];
    channel.playing = on;
    if (on) {
        LoadSample(chip, index);
        channel.position = channel.phase = channel.signal = 0;
    }
}

// Takes a channel that has reached its limit back to the start of its sample, or stops it.
bool Loop(K053260Chip& chip, int index) {
    Channel& channel = chip.channels[index];
    channel.playing = Bit(chip.regs[kLoops], index);
    if (channel.playing) {
        const s64 excess = channel.position - channel.limit;
        LoadSample(chip, index);
        channel.position = channel.limit > 0 ? excess % channel.limit : 0;
    }
    return channel.playing;
}

void PlayPcm(K053260Chip& chip, int index, s64 step, StereoPair levels, VoiceSum sum) {
    Channel& channel = chip.channels[index];
    const int direction = Bit(chip.regs[kKeys], kChannels + index) ? -1 : 1;
    for (StereoPair& frame : sum) {
        if (channel.phase >= kSampleTime) {
            channel.position += 2 * (channel.phase >> 16);
            channel.phase &= kSampleTime - 1;
            if (channel.position >= channel.limit && !Loop(chip, index))
                return;
        }
        const int sample = SignedSampleAt(chip.rom, channel.address + direction * (channel.position >> 1));
        AddSample(frame, sample, levels, kLevelShift);
        channel.phase += step;
    }
}

// False at the end of the sample. Unlike PCM, DPCM then releases its own key.
bool DecodeNibble(K053260Chip& chip, int index) {
    Channel& channel = chip.channels[index];
    if (channel.position >= channel.limit) {
        if (!Loop(chip, index)) {
            if (!(chip.regs[kControl] & kHold))
                chip.regs[kKeys] &= ~(1 << index);
            return false;
        }
        channel.position = 0;
    }
    const s64 nibble = 2 * channel.address + channel.position++;
    channel.signal =
        Holds(chip.rom, nibble >> 1) ? DecodeKonamiDpcm(channel.signal, NibbleLowFirst(chip.rom, nibble), 128) : 0;
    return true;
}

void PlayDpcm(K053260Chip& chip, int index, s64 step, StereoPair levels, VoiceSum sum) {
    Channel& channel = chip.channels[index];
    for (StereoPair& frame : sum) {
        for (; channel.phase >= kSampleTime; channel.phase -= kSampleTime) {
            if (!DecodeNibble(chip, index))
                return;
        }
        AddSample(frame, channel.signal, levels, kLevelShift);
        channel.phase += 2 * step;
    }
}

void AddChannel(K053260Chip& chip, int index, VoiceSum sum) {
    const int volume = std::min(2 * Register8(chip, index, kVolume), kUnity);
    const int pan = chip.channels[index].pan;
    const StereoPair levels = Unmuted(chip.channelMask, index, {volume * pan, volume * (8 - pan)});
    const auto play = Bit(chip.regs[kLoops], kChannels + index) ? PlayDpcm : PlayPcm;
    play(chip, index, StepOf(chip, index), levels, sum);
}

} // namespace

void K053260_Init(K053260Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom) {
    chip = {.clocksPerFrame = static_cast<double>(clock) / rate, .buffer = buffer, .rom = rom};
}

void K053260_Write(K053260Chip& chip, int reg, int value) {
    if (!InRange(reg, 0, kControl))
        return;
    const int changes = std::exchange(chip.regs[reg], static_cast<u8>(value)) ^ value;
    if (reg == kKeys) {
        for (int i = 0; i < kChannels; ++i) {
            if (Bit(changes, i))
                SetKey(chip, i, Bit(value, i));
        }
    } else if (reg == kPan || reg == kPan + 1) {
        chip.channels[2 * (reg - kPan)].pan = Bits(value, 0, 3);
        chip.channels[2 * (reg - kPan) + 1].pan = Bits(value, 3, 3);
    } else if (reg == kControl && (value & kRewind)) {
        chip.channels[0].position = 0;
    }
}

int K053260_Read(K053260Chip& chip, int reg) {
    if (reg == kStatus)
        return PlayingBits(chip.channels);
    if (reg != kRomData)
        return InRange(reg, 0, kControl) ? chip.regs[reg] : 0;
    if (chip.regs[kControl] & kHold)
        return 0;
    return SignedSampleAt(chip.rom, StartAddress(chip, 0) + chip.channels[0].position++);
}

void K053260_Update(K053260Chip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < kChannels; ++i) {
            if (chip.channels[i].playing)
                AddChannel(chip, i, sum);
        }
    });
}

} // namespace vorna
