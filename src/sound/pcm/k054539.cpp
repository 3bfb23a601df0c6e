/*
 * Plays eight channels of 8-bit, 16-bit or DPCM samples from a ROM, forwards or backwards. A write
 * to the key-on register builds a Voice from the type, loop flag and start address stored by then,
 * so these must be written first. Pitch and loop address are read from the registers at each
 * update, while volume and pan are turned into levels as they are written. AddChannel picks the
 * format, and Play drives that format's Fetch whenever the phase has passed a whole sample.
 */
#include "sound/pcm/k054539.h"

#include "sound/level_tables.h"
#include "sound/pcm/konami_dpcm.h"
#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

namespace {

using Voice = K054539Chip::Voice;

// The pitch and the addresses have three bytes, the lowest first.
enum ChannelRegister { kPitch = 0, kVolume = 3, kPan = 5, kLoopAddress = 8, kStartAddress = 12, kChannelSize = 32 };
enum Register {
    // The two bytes alternate: channel 3 has its type at 0x206 and its loop flag at 0x207.
    kModes = 0x200, // for each channel its type, then its loop flag
    kKeyOn = 0x214,
    kKeyOff = 0x215,
    kStatus = 0x22C,
    kControl = 0x22F,
};
enum TypeBit { kType16Bit = 0x04, kTypeDpcm = 0x08, kTypeReverse = 0x20 };

constexpr int kChannels = 8;
constexpr int kAddressMask = 0x3FFFFF;
constexpr s64 kSampleTime = 0x10000; // of the phase

constexpr auto kVolumes = AttenuationTable<63>(255, 0.5625); // any more attenuation is silence
constexpr auto kPanLevels = PanTable<15>();

// What stays the same through a render of a channel.
struct Course {
    SampleRom rom;
    // In bytes for every format, though a DPCM voice counts its position in nibbles.
    s64 loopAddress;
    // In 1/65536 sample per frame.
    s64 step;
    StereoPair levels;
    bool interpolate;
};

int Register24(const K054539Chip& chip, int channel, ChannelRegister first) {
    const int reg = channel * kChannelSize + first;
    return chip.regs[reg + 2] << 16 | chip.regs[reg + 1] << 8 | chip.regs[reg];
}

// Starts the voice from scratch, even if it is already playing. For DPCM the position is in
// nibbles, so a start of 0x100 becomes 0x200.
void KeyOn(K054539Chip& chip, int channel) {
    const int type = chip.regs[kModes + 2 * channel];
    const s64 start = Register24(chip, channel, kStartAddress) & kAddressMask;
    chip.voices[channel] = {.playing = true,
                            .type = type,
                            .loops = Bit(chip.regs[kModes + 2 * channel + 1], 0) != 0,
                            .position = type & kTypeDpcm ? 2 * start : start,
                            .firstFetch = true};
}

void WriteLevel(K054539Chip::Levels& levels, int reg, int value) {
    if (reg == kVolume) {
        const std::size_t attenuation = value & 0x7F;
        // Seven bits reach 127, further than the table does, so the index has to be checked.
        levels.volume = attenuation < kVolumes.size() ? kVolumes[attenuation] : 0;
    } else if (reg == kPan) {
        // The two sides read the table from opposite ends: a pan of 3 takes entry 3 for the first
        // and entry 12 for the second.
        levels.panFirst = kPanLevels[value & 15];
        levels.panSecond = kPanLevels[15 - (value & 15)];
    }
}

// Each format has its own loudness. Its Fetch moves a voice on by so many samples, and is false at the voice's end.
template <int kBytes>
struct Pcm {
    static constexpr double kGain = kBytes == 1 ? 1.0 : 0.7;
    static constexpr int kShift = kBytes == 1 ? 3 : 10;
    // As bytes in the ROM these are 0x80, and 0x00 followed by 0x80.
    static constexpr int kEndMark = kBytes == 1 ? -128 : -32768;

    static int SampleAt(SampleRom rom, s64 address) {
        // The casts restore the sign, which the unsigned bytes of the ROM do not carry.
        return kBytes == 1 ? static_cast<s8>(rom[address]) : static_cast<s16>(rom[address + 1] << 8 | rom[address]);
    }

    // The sample is read before the position moves, which it never does beyond a mark.
    static bool Fetch(Voice& voice, const Course& course, s64 samples) {
        const SampleRom rom = course.rom;
        // A reverse voice can leave the ROM at the bottom and a forward one at the top; either way
        // it ends here.
        if (!Holds(rom, voice.position, kBytes))
            return false;
        voice.previous = voice.current;
        voice.current = SampleAt(rom, voice.position);
        if (voice.current == kEndMark) {
            if (!voice.loops || !Holds(rom, course.loopAddress, kBytes))
                return false;
            // The mark itself is never heard: the sample at the loop address takes its place in
            // the same fetch, and any further samples due are dropped.
            voice.position = course.loopAddress;
            voice.current = SampleAt(rom, voice.position);
            return true;
        }
        // A count of 0, as on the first fetch, leaves the position alone. With 3 to go and a mark
        // two samples on, the voice stops on the mark, and the next fetch finds it there.
        while (samples-- > 0) {
            voice.position += voice.type & kTypeReverse ? -kBytes : kBytes;
            if (samples == 0 || !Holds(rom, voice.position, kBytes) || SampleAt(rom, voice.position) == kEndMark)
                break;
        }
        return true;
    }
};

struct Dpcm {
    static constexpr double kGain = 0.9;
    static constexpr int kShift = 3;
    static constexpr int kEndMark = 0x88;

    static bool Fetch(Voice& voice, const Course& course, s64 samples) {
        const SampleRom rom = course.rom;
        // Every nibble has to be decoded, even those skipped at a high pitch, since each one
        // changes the signal that the next builds on. A count of 0 decodes nothing.
        for (; samples > 0; --samples) {
            if (!Holds(rom, voice.position >> 1))
                return false;
            // The mark is a whole byte, so it is compared before either of its nibbles is decoded.
            if (rom[voice.position >> 1] == kEndMark) {
                if (!voice.loops || !Holds(rom, course.loopAddress))
                    return false;
                // The decoder's signal is not reset, so the loop goes on from the level reached at
                // the mark.
                voice.position = 2 * course.loopAddress;
            }
            voice.previous = voice.current;
            voice.current = DecodeKonamiDpcm(voice.current, NibbleLowFirst(rom, voice.position), 256);
            voice.position += voice.type & kTypeReverse ? -1 : 1;
        }
        return true;
    }
};

template <typename Format>
Voice Play(Voice voice, const Course& course, VoiceSum sum) {
    const StereoPair levels = Scaled(course.levels, Format::kGain);
    for (StereoPair& frame : sum) {
        // A new voice has no whole sample of phase yet, so firstFetch makes it read one before its
        // first frame.
        if (voice.phase >= kSampleTime || voice.firstFetch) {
            // The blank voice replaces the old one in AddChannel, and the rest of the frames get
            // nothing from it.
            if (!Format::Fetch(voice, course, voice.phase >> 16))
                return {};
            // Only the whole samples were used up; the fraction stays, which keeps the pitch exact
            // over time and serves as the weight for Interpolate.
            voice.phase &= kSampleTime - 1;
            voice.firstFetch = false;
        }
        const int sample = course.interpolate ? Interpolate(voice.previous, voice.current, voice.phase) : voice.current;
        AddSample(frame, sample, levels, Format::kShift);
        voice.phase += course.step;
    }
    return voice;
}

void AddChannel(K054539Chip& chip, int channel, VoiceSum sum) {
    const auto [volume, panFirst, panSecond] = chip.levels[channel];
    // The step is the pitch times the clocks per frame: a pitch of 0x10000 at one clock per frame
    // moves one sample per frame.
    const Course course = {
        .rom = chip.rom,
        .loopAddress = Register24(chip, channel, kLoopAddress) & kAddressMask,
        .step = static_cast<s64>(Register24(chip, channel, kPitch) * double{chip.clocksPerFrame}),
        .levels = Unmuted(chip.channelMask, channel, {panFirst * volume >> 8, panSecond * volume >> 8}),
        .interpolate = chip.interpolate,
    };
    Voice& voice = chip.voices[channel];
    // DPCM is tested first, so it wins if the 16-bit flag is set as well.
    if (voice.type & kTypeDpcm)
        voice = Play<Dpcm>(voice, course, sum);
    else if (voice.type & kType16Bit)
        voice = Play<Pcm<2>>(voice, course, sum);
    else
        voice = Play<Pcm<1>>(voice, course, sum);
}

} // namespace

void K054539_Init(K054539Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom) {
    // Replaces the whole state, so an interpolation setting has to be made after this.
    chip = {.clocksPerFrame = static_cast<float>(clock) / rate, .buffer = buffer, .rom = rom};
}

void K054539_SetInterpolation(K054539Chip& chip, bool on) {
    chip.interpolate = on;
}

void K054539_Write(K054539Chip& chip, int reg, int value) {
    if (!InRange(reg, 0, kControl))
        return;
    // The value is stored before it is acted on. Registers without a branch below take effect only
    // when KeyOn or AddChannel reads them.
    chip.regs[reg] = value;
    if (reg < kChannels * kChannelSize) {
        WriteLevel(chip.levels[reg / kChannelSize], reg % kChannelSize, value);
    } else if (reg == kKeyOn) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // Each set bit is a trigger, so writing the same value again restarts those channels,
            // and clear bits leave theirs alone. A value of 0x0C starts channels 2 and 3.
            if (Bit(value, channel))
                KeyOn(chip, channel);
        }
    } else if (reg == kKeyOff) {
        for (int channel = 0; channel < kChannels; ++channel)
            chip.voices[channel].playing &= !Bit(value, channel);
    }
}

int K054539_Read(const K054539Chip& chip, int reg) {
    // The status comes from the voices themselves, so a value written to this register is not read
    // back.
    if (reg == kStatus)
        return PlayingBits(chip.voices);
    return InRange(reg, 0, kControl) ? chip.regs[reg] : 0;
}

// While bit 0 of the control register is clear, the channels stand still.
void K054539_Update(K054539Chip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (chip.voices[channel].playing && Bit(chip.regs[kControl], 0))
                AddChannel(chip, channel, sum);
        }
    });
}

} // namespace vorna
