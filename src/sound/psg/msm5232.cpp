/*
 * Renders eight voices into three streams: the tones of each group of four, and the noise of both
 * groups together. A key write starts an attack, and its note decides between tone and noise;
 * after that, each frame moves the envelope on and multiplies the generator's output by the
 * amplitude and a slewed output level. Attack, decay and footage belong to the group and are
 * looked up at each frame, so writing them also changes voices that are sounding. The noise
 * generators are shared and run on whether or not a voice uses them.
 */
#include "sound/psg/msm5232.h"

#include "sound/level_tables.h"
#include "sound/sample_math.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

using Voice = MSM5232Chip::Voice;
using enum MSM5232Chip::Phase;

// Registers 0 to 7 are the voices' keys. The others come in pairs, one for each group.
enum Register { kAttackTime = 8, kDecayTime = 10, kControl = 12 };

constexpr int kVoices = 8;
constexpr int kGroupSize = 4;
constexpr int kFootages = 4;
constexpr int kFirstNoiseKey = 0x50;
constexpr int kFullLevel = 255;

constexpr std::array kAttackMilliseconds = {10, 15, 25, 35, 55, 90, 110, 130, 150, 170, 190, 210, 230, 250, 270, 290};
constexpr std::array kDecayMilliseconds = {50,   200,  300,  800,  1300, 1800, 2100,  2400,
                                           2700, 3000, 4000, 5000, 7000, 9000, 11000, 13000};
constexpr int kReleaseMilliseconds = 50;
constexpr int kSlewMilliseconds = 30;

constexpr auto kOutputLevels = AttenuationTable<16>(kFullLevel, 0.875);
// Level 0 looks up the last entry, which is set to 0 so that a falling voice ends in silence.
constexpr auto kFallingLevels = [] {
    auto table = AttenuationTable<kFullLevel + 1>(kFullLevel, 0.1875);
    table.back() = 0;
    return table;
}();

// The change in each sample that covers the distance in so many milliseconds.
float PerSample(const MSM5232Chip& chip, int milliseconds, double distance = 1) {
    // At a rate of 48,000, 10 ms are 480 samples, so a distance of 1 is covered in steps of 1/480.
    return static_cast<float>(distance * 1000 / chip.rate / milliseconds);
}

int Amplitude(const Voice& voice) {
    // An attack is linear. Decay and release read the table from the top: level 1 takes entry 0
    // and level 0 takes entry 255.
    const int level = static_cast<int>(voice.level * kFullLevel);
    return voice.envPhase == kAttack ? level : kFallingLevels[kFullLevel - level];
}

// Note 0 is the A of 27.5 Hz.
u32 StepOfNote(const MSM5232Chip& chip, int note) {
    const double hertz = 27.5 * std::exp2(note / 12.0) * chip.tuning;
    // One pass through the wave is 2 to the power 16 + waveBits. For 440 Hz at a rate of 44,000
    // with ten wave bits that gives 0.01 * 67108864, or 671088. Going through u64 drops the bits
    // above 32, where converting so large a double straight to u32 would be undefined.
    return static_cast<u32>(static_cast<u64>(std::ldexp(hertz / chip.rate, 16 + chip.waveBits)));
}

// A falling voice is heard through the table and an attacking one is not, so a new key has to
// convert the level or the loudness would jump.
void WriteKey(MSM5232Chip& chip, Voice& voice, int value) {
    if (!Bit(value, 7)) {
        // A key-off releases a tone that sounds. Noise ignores it and follows its envelope to the
        // end, and a voice that is off has to stay off.
        if (voice.envPhase != kOff && !voice.noisy)
            voice.envPhase = kRelease;
        return;
    }
    // The attack goes on from what can be heard.
    if (voice.envPhase != kAttack)
        voice.level = static_cast<float>(Amplitude(voice)) / kFullLevel;
    voice.envPhase = kAttack;
    voice.phase = 0;

    const int note = Bits(value, 0, 7);
    voice.noisy = note >= kFirstNoiseKey;
    if (!voice.noisy)
        voice.step = StepOfNote(chip, note);
}

// The voice must not be off, since that phase would be treated as a release. The limits at 0 and 1
// keep the table index in Amplitude between 0 and 255.
void StepEnvelope(const MSM5232Chip& chip, Voice& voice, const MSM5232Chip::Group& group) {
    if (voice.envPhase == kAttack) {
        voice.level += group.attack;
        if (voice.level >= 1) {
            voice.level = 1;
            voice.envPhase = kDecay;
        }
    } else {
        voice.level -= voice.envPhase == kDecay ? group.decay : chip.release;
        if (voice.level < 0) {
            voice.level = 0;
            voice.envPhase = kOff;
        }
    }
}

// The whole part is compared, so a level that falls towards 100 may rest at 100.7; what is
// returned is 100 all the same.
int Slew(MSM5232Chip::OutputLevel& level, float slew) {
    const int whole = static_cast<int>(level.current);
    if (level.target > whole)
        level.current = std::min<float>(level.current + slew, level.target);
    else if (level.target < whole)
        level.current = std::max<float>(level.current - slew, level.target);
    return static_cast<int>(level.current);
}

int NextTone(const MSM5232Chip& chip, Voice& voice, int footage) {
    const u32 mask = (1U << chip.waveBits) - 1;
    int sum = 0;
    // One shift less reads the wave twice as fast, so octave 3 runs at eight times the speed of
    // octave 0 from the same phase.
    for (int octave = 0; octave < kFootages; ++octave) {
        if (Bit(footage, octave))
            sum += UnsignedSampleAt(chip.wave, voice.phase >> (16 - octave) & mask);
    }
    voice.phase += voice.step;
    return sum;
}

// The faster a generator, the less it is smoothed.
int NextNoise(MSM5232Chip& chip, int footage) {
    int sum = 0;
    for (int i = 0; i < kFootages; ++i) {
        if (!Bit(footage, i))
            continue;
        MSM5232Chip::Noise& noise = chip.noise[i];
        // The weights are 128, 160, 192 and 224. With the first, and the noise staying low, the
        // smoothed value goes from 0 to 64 and then 96 on its way to 128.
        const int weight = 128 + 32 * i;
        const int value = ((256 - weight) * noise.smooth + 128 * weight) >> 8;
        sum += noise.smooth = noise.high ? -value : value;
    }
    return sum;
}

void RunNoise(MSM5232Chip::Noise& noise) {
    // A step above 0x10000 shifts the register more than once in a frame.
    for (noise.fraction += noise.step; noise.fraction >= 0x10000; noise.fraction -= 0x10000) {
        noise.high ^= Bit(noise.shift, 1);
        noise.shift = (noise.shift ^ (Bit(noise.shift, 0) ? 0x28000 : 0)) >> 1;
    }
}

void RenderFrame(MSM5232Chip& chip, int frame) {
    const int toneLevel = Slew(chip.toneLevel, chip.slew);
    const int noiseLevel = Slew(chip.noiseLevel, chip.slew);
    std::array<int, 2> tones{};
    int noise = 0;

    for (int i = 0; i < kVoices; ++i) {
        Voice& voice = chip.voices[i];
        const MSM5232Chip::Group& group = chip.groups[i / kGroupSize];
        if (voice.envPhase != kOff)
            StepEnvelope(chip, voice, group);
        // This is asked again because the step above may just have ended the voice.
        if (voice.envPhase == kOff)
            continue;
        // A muted voice runs on at amplitude 0, so its envelope and phase have kept time when it
        // is heard again.
        const int amplitude = Bit(chip.channelMask, i) ? Amplitude(voice) : 0;
        if (voice.noisy)
            noise += (NextNoise(chip, group.footage) >> 2) * (noiseLevel * amplitude >> 8) >> 3;
        else
            tones[i / kGroupSize] += (NextTone(chip, voice, group.footage) >> 2) * (toneLevel * amplitude >> 8) >> 3;
    }
    std::ranges::for_each(chip.noise, RunNoise);

    chip.streams.groupA[frame] = static_cast<s16>(tones[0]);
    chip.streams.groupB[frame] = static_cast<s16>(tones[1]);
    chip.streams.noise[frame] = static_cast<s16>(noise);
}

} // namespace

void MSM5232_Init(MSM5232Chip& chip, int clock, int rate, MSM5232Chip::Streams streams, SampleRom wave, int waveBits) {
    // The rate has to be in place before PerSample divides by it.
    chip = {.rate = rate, .tuning = clock / 1'789'772.5, .streams = streams, .wave = wave, .waveBits = waveBits};
    chip.release = PerSample(chip, kReleaseMilliseconds);
    chip.slew = PerSample(chip, kSlewMilliseconds, 256);
    // With a tuning of 1 and a rate of 44,100, generator 0 shifts once in 16 frames and generator
    // 3 once in 2.
    for (int i = 0; i < kFootages; ++i)
        chip.noise[i].step = static_cast<int>(chip.tuning * 4096 * 44'100 / rate * (1 << i));
    // This gives both groups the shortest times, 10 ms for the attack and 50 ms for the decay.
    for (int reg = kAttackTime; reg < kControl; ++reg)
        MSM5232_Write(chip, reg, 0);
}

void MSM5232_Write(MSM5232Chip& chip, int reg, int value) {
    if (InRange(reg, 0, kVoices - 1)) {
        WriteKey(chip, chip.voices[reg], value);
        return;
    }
    // Bit 0 picks the group and the other bits the kind, so register 9 is the attack time of the
    // second group.
    MSM5232Chip::Group& group = chip.groups[reg & 1];
    switch (reg & ~1) {
    case kAttackTime: group.attack = PerSample(chip, kAttackMilliseconds[value & 15]); break;
    case kDecayTime: group.decay = PerSample(chip, kDecayMilliseconds[value & 15]); break;
    case kControl: group.footage = value & 15; break;
    }
}

void MSM5232_SetOutputLevels(MSM5232Chip& chip, int position, int value) {
    if (position != 0)
        return;
    // A nibble of 15 takes the table's first entry. Just the target changes here, and Slew moves
    // the level there over the following frames.
    chip.toneLevel.target = kOutputLevels[15 - Bits(value, 4, 4)];
    chip.noiseLevel.target = kOutputLevels[15 - Bits(value, 0, 4)];
}

void MSM5232_Update(MSM5232Chip& chip, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        RenderFrame(chip, frame);
}

} // namespace vorna
