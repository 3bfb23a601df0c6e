/*
 * Mixes looping samples into a stereo buffer. The CPU builds a word in the latch, and a register
 * write then hands it to a voice's settings or its pan. An update passes over voices whose volume
 * is 0, turns the pan and volume of the others into two levels and steps them through their bytes.
 * Play works on a copy of the voice, so its result has to be stored back for the sample to run on
 * in the next update.
 */
#include "sound/pcm/qsound.h"

#include "sound/level_tables.h"
#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

namespace {

using Voice = QSoundChip::Voice;

enum VoiceRegister {
    kNextBank = 0, // belongs to the following voice
    kAddress = 1,
    kPitch = 2,
    kLoopLength = 4,
    kEnd = 5,
    kVolume = 6,
    kVoiceSize = 8,
};

constexpr int kVoices = 16;
constexpr int kFirstPanRegister = kVoices * kVoiceSize;
constexpr int kLowestPan = 0x10;
constexpr int kPanRange = 32;
// One side's level is sqrt(position) * 256 / sqrt(32) worked out in doubles and truncated, so position 18 comes out
// 191 where 256 * sqrt(18 / 32) is 192.
constexpr auto kPanLevels = [] {
    std::array<int, kPanRange + 1> levels{};
    for (int position = 0; position <= kPanRange; ++position)
        levels[position] = static_cast<int>(SquareRoot(position) * 256 / SquareRoot(kPanRange));
    return levels;
}();

void WriteVoice(QSoundChip& chip, int index, int reg, int value) {
    Voice& voice = chip.voices[index];
    switch (reg) {
    // Written through voice 15, this sets the bank of voice 0.
    case kNextBank: chip.voices[(index + 1) % kVoices].bank = Bits(value, 0, 7); break;
    case kAddress: voice.address = value; break;
    // With a factor of 1, a pitch of 0x1000 gives 0x10000, one byte a frame.
    case kPitch: voice.step = static_cast<int>(value * double{chip.stepFactor} * 16); break;
    case kLoopLength: voice.loopLength = value; break;
    case kEnd: voice.end = value; break;
    case kVolume:
        // Leaving volume 0 is the key-on and clears what the last sound left. A change between two
        // other volumes does not disturb the sound.
        if (voice.volume == 0)
            voice.fraction = voice.current = 0;
        voice.volume = value;
        break;
    }
}

Voice Play(Voice voice, SampleRom rom, StereoPair levels, VoiceSum sum) {
    for (StereoPair& frame : sum) {
        // A step of several bytes reads just the last of them, and a step below one byte repeats
        // the current one.
        if (const int bytes = voice.fraction >> 16) {
            voice.fraction &= 0xFFFF;
            voice.address += bytes;
            // The end has 16 bits, so this test also catches an address above 0xFFFF before it can
            // carry into the bank. With an end of 0x1000 and a loop length of 0x200, play goes on
            // at 0xE00 however far the address went past.
            if (voice.address >= voice.end)
                voice.address = (voice.end - voice.loopLength) & 0xFFFF;
            voice.current = SignedSampleAt(rom, voice.bank << 16 | voice.address);
        }
        AddSample(frame, voice.current, levels, 6);
        voice.fraction += voice.step;
    }
    return voice;
}

} // namespace

// A pitch of 0x1000 plays a byte in every 166 clocks.
void QSOUND_Init(QSoundChip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom) {
    chip = {.stepFactor = static_cast<float>(clock * 0.006024096 / rate), .buffer = buffer, .rom = rom};
}

void QSOUND_WriteDataHigh(QSoundChip& chip, int value) {
    chip.latch = (value & 0xFF) << 8 | (chip.latch & 0x00FF);
}

void QSOUND_WriteDataLow(QSoundChip& chip, int value) {
    chip.latch = (chip.latch & 0xFF00) | (value & 0xFF);
}

// A pan of 0x10 or less becomes 0, 0x20 becomes 16, and 0x30 or more becomes 32.
void QSOUND_WriteReg(QSoundChip& chip, int reg) {
    if (InRange(reg, 0, kFirstPanRegister - 1))
        WriteVoice(chip, reg / kVoiceSize, reg % kVoiceSize, chip.latch);
    else if (InRange(reg, kFirstPanRegister, kFirstPanRegister + kVoices - 1))
        chip.voices[reg - kFirstPanRegister].pan = std::clamp((chip.latch & 0xFF) - kLowestPan, 0, kPanRange);
}

void QSOUND_Update(QSoundChip& chip, int frames) {
    SumVoices(chip.buffer, frames, [&chip](VoiceSum sum) {
        for (int i = 0; i < kVoices; ++i) {
            Voice& voice = chip.voices[i];
            if (voice.volume == 0)
                continue;
            // The two sides read one table from opposite ends: pan 16 gives 181 for both, and pan
            // 0 gives 0 and 256.
            const StereoPair levels = {kPanLevels[voice.pan] * voice.volume >> 8,
                                       kPanLevels[kPanRange - voice.pan] * voice.volume >> 8};
            voice = Play(voice, chip.rom, Unmuted(chip.channelMask, i, levels), sum);
        }
    });
}

} // namespace vorna
