/*
 * Plays sampled voices from a ROM into a stereo buffer, steered by a file of registers. A write to
 * a voice's mode register copies its mode and addresses into a Voice, while frequency and levels
 * stay in the registers and are read again at every update. The bank, start, end and loop must
 * therefore be written before the mode. Each update renders the voices that are playing and stores
 * where they got to for the next one.
 */
#include "sound/pcm/c140.h"

#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

namespace {

using Voice = C140Chip::Voice;

// The frequency and the addresses have two bytes, the high one first.
enum VoiceRegister {
    kLevelSecond = 0,
    kLevelFirst = 1,
    kFrequency = 2,
    kBank = 4,
    kMode = 5,
    kStart = 6,
    kEnd = 8,
    kLoop = 10,
    kVoiceSize = 16,
};
enum ModeBit { kModeCompressed = 0x08, kModeLoop = 0x10, kModeKey = 0x80 };

constexpr int kVoices = 24;

int Register8(const C140Chip& chip, int voice, int reg) {
    return chip.regs[voice * kVoiceSize + reg];
}

int Register16(const C140Chip& chip, int voice, int high) {
    return Register8(chip, voice, high) << 8 | Register8(chip, voice, high + 1);
}

// Bank and start arrive as one 24-bit address. In mode 0, 0x210000 has bit 21 set, so 2 << 19
// gives 0x100000, and the low 19 bits bring it to 0x110000.
int RomOffset(int bankMode, int address) {
    switch (bankMode) {
    case 0: return ((1 + Bit(address, 21)) << 19) + Bits(address, 0, 19);
    case 1: return Bits(address, 20, 2) << 19 | Bits(address, 0, 19);
    case 2: return Bit(address, 21) << 20 | Bit(address, 18) << 19 | Bit(address, 20) << 18 | Bits(address, 0, 18);
    default: return address;
    }
}

Voice KeyedVoice(const C140Chip& chip, int voice) {
    const int mode = Register8(chip, voice, kMode);
    const int start = Register16(chip, voice, kStart);
    // Only the start is translated. The end and the loop get the same displacement, so all three
    // stay relative to one bank.
    const int bank = RomOffset(chip.bankMode, Register8(chip, voice, kBank) << 16 | start) - start;
    return {.playing = (mode & kModeKey) != 0,
            .mode = mode,
            .address = bank + start,
            .end = bank + Register16(chip, voice, kEnd),
            .loop = bank + Register16(chip, voice, kLoop)};
}

// A compressed byte has a 3-bit exponent below its mantissa. It is read anew for every frame, so only the frame that
// reaches it is interpolated.
template <bool kCompressed>
Voice Play(Voice voice, SampleRom rom, s64 step, StereoPair levels, bool interpolate, VoiceSum sum) {
    for (StereoPair& frame : sum) {
        voice.fraction += step;
        const s64 bytes = voice.fraction >> 16;
        voice.fraction &= 0xFFFF;
        voice.address += bytes;
        if (voice.address >= voice.end) [[unlikely]] {
            // The empty voice has playing false, and AddVoice stores it, which ends the voice.
            if (!(voice.mode & kModeLoop))
                return {};
            // Bytes stepped beyond the end are dropped; only the fraction carries over into the
            // loop.
            voice.address = voice.loop;
        }
        if (kCompressed || bytes != 0) {
            const int byte = SignedSampleAt(rom, voice.address);
            voice.previous = voice.current;
            // 0x1B has mantissa 3 and exponent 3 and becomes 3 << 3 = 24. The mantissa keeps its
            // sign.
            voice.current = kCompressed ? (byte >> 3) << (byte & 7) : byte;
        }
        const int sample = interpolate ? Interpolate(voice.previous, voice.current, voice.fraction) : voice.current;
        AddSample(frame, sample, levels, kCompressed ? 10 : 5);
    }
    return voice;
}

void AddVoice(C140Chip& chip, int index, VoiceSum sum) {
    const int frequency = Register16(chip, index, kFrequency);
    // The voice keeps its place and goes on once a frequency is written.
    if (frequency == 0)
        return;
    const auto step = static_cast<s64>(frequency * double{chip.stepFactor});
    const auto level = [&](int reg) { return Register8(chip, index, reg) * 32 / kVoices; };
    const StereoPair levels = Unmuted(chip.channelMask, index, {level(kLevelFirst), level(kLevelSecond)});

    Voice& voice = chip.voices[index];
    if (voice.mode & kModeCompressed)
        voice = Play<true>(voice, chip.rom, step, Scaled(levels, 2.4), chip.interpolate, sum);
    else
        voice = Play<false>(voice, chip.rom, step, levels, chip.interpolate, sum);
}

} // namespace

void C140_Init(C140Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom, int bankMode) {
    const int sampleRate = clock / 374;
    // If the output rate equals clock / 374 the factor is 2, and a frequency of 0x8000 steps
    // 0x10000, one byte per frame. Interpolation goes back to on, so it has to be set after this.
    chip = {.stepFactor = 2.0F * sampleRate / rate, .buffer = buffer, .rom = rom, .bankMode = bankMode};
}

void C140_SetInterpolation(C140Chip& chip, bool on) {
    chip.interpolate = on;
}

void C140_WriteReg(C140Chip& chip, int reg, int value) {
    if (!InRange(reg, 0, chip.regs.size() - 1))
        return;
    chip.regs[reg] = value;
    // The registers have room for 32 voices but only 24 exist, so those from 384 up are just
    // stored.
    if (const int voice = reg / kVoiceSize; voice < kVoices && reg % kVoiceSize == kMode)
        chip.voices[voice] = KeyedVoice(chip, voice);
}

int C140_ReadReg(const C140Chip& chip, int reg) {
    return InRange(reg, 0, chip.regs.size() - 1) ? chip.regs[reg] : 0;
}

void C140_Update(C140Chip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < kVoices; ++i) {
            if (chip.voices[i].playing)
                AddVoice(chip, i, sum);
        }
    });
}

} // namespace vorna
