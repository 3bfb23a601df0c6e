/*
 * Renders three tones, noise and an envelope into one mono stream. Register writes are turned at
 * once into counter periods and channel volumes, with time in units of which a sample has
 * kPsgSampleTime, and rendering works from those. A sample runs the waves and the noise, then the
 * envelope, and weighs a channel's volume by the time its output was high. The clock and the gain
 * have to be set before registers are written, because periods and volumes are derived from them
 * and then kept.
 */
#include "sound/psg/ay8910.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

// Registers 0 to 5 are the fine and coarse tone period of each channel.
enum Register {
    kNoisePeriod = 6,
    kMixer = 7,
    kAmplitude = 8, // one for each channel
    kEnvelopeFine = 11,
    kEnvelopeCoarse = 12,
    kEnvelopeShape = 13,
    kPortA = 14,
    kPortB = 15,
};

constexpr std::array<u8, 16> kRegisterMasks = {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0x0F, 0x1F, 0xFF,
                                               0x1F, 0x1F, 0x1F, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF};

constexpr int kChannels = 3;
constexpr int kAllNoiseOff = 0x38; // in the mixer register
constexpr int kUseEnvelope = 0x10; // in an amplitude register
constexpr int kEnvelopeTop = 0x1F;

int RegisterPair(const AY8910Chip& chip, int fine) {
    return chip.regs[fine + 1] << 8 | chip.regs[fine];
}

// The time already counted stays counted.
void SetPeriod(PsgCounter& counter, s64 period) {
    // With 300 left of 1000, a new period of 1500 leaves 800. A period of 600 would leave -100, so
    // the count is held at 1 and the event comes almost at once.
    counter.count = std::max<s64>(counter.count + period - counter.period, 1);
    counter.period = period;
}

int EnvelopeVolume(const AY8910Chip& chip) {
    // The count falls from 31, so an attack of 0 goes from entry 31 down to 0. An attack of 31
    // reverses the index and the volume climbs instead.
    return chip.volTable[chip.envCount ^ chip.envAttack];
}

void ApplyEnvelope(AY8910Chip& chip) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (chip.regs[kAmplitude + channel] & kUseEnvelope)
            chip.tones[channel].volume = EnvelopeVolume(chip);
    }
}

// The shape's bits are CONTINUE, ATTACK, ALTERNATE and HOLD. Without CONTINUE every ramp ends at 0.
void StartEnvelope(AY8910Chip& chip, int shape) {
    const bool continues = Bit(shape, 3);
    chip.envAttack = Bit(shape, 2) ? kEnvelopeTop : 0;
    // Without CONTINUE this copies ATTACK: shape 4 rises, then flips and holds at entry 0. With
    // it, shape 11 falls, then flips and holds at entry 31.
    chip.envAlternate = Bit(shape, continues ? 1 : 2);
    chip.envHold = !continues || Bit(shape, 0);
    chip.envHolding = false;
    chip.envCount = kEnvelopeTop;
    chip.envelope.count = chip.envelope.period;
    ApplyEnvelope(chip);
}

void StepEnvelope(AY8910Chip& chip) {
    PsgCounter& envelope = chip.envelope;
    envelope.count -= kPsgSampleTime;
    if (envelope.count > 0)
        return;

    // A short period can end several steps within one sample.
    do {
        --chip.envCount;
        envelope.count += envelope.period;
    } while (envelope.count <= 0);

    // A count of -1 means that one ramp has ended and -33 that two have: bit 5 is set in the first
    // and clear in the second, and both mask to 31. With a hold just one flip is wanted, whatever
    // the count, and the count of 0 then keeps the final level.
    if (chip.envCount < 0) {
        // Bit 5 tells whether an odd number of ramps has ended.
        if (chip.envAlternate && (chip.envHold || Bit(chip.envCount, 5)))
            chip.envAttack ^= kEnvelopeTop;
        chip.envHolding = chip.envHold;
        chip.envCount = chip.envHold ? 0 : chip.envCount & kEnvelopeTop;
    }
    ApplyEnvelope(chip);
}

void RunNoise(AY8910Chip& chip, s64 time) {
    // The caller passes no more time than the count holds, so one shift a call is enough.
    chip.noise.count -= time;
    if (chip.noise.count > 0)
        return;
    // Bit 1 is about to become bit 0, so flipping on a difference keeps the output equal to the
    // register's low bit.
    if (Bit(chip.noiseShift, 0) != Bit(chip.noiseShift, 1))
        chip.noiseHigh = !chip.noiseHigh;
    // A 1 that drops out sets bit 16 and flips bit 14. From its start at 1 the register therefore
    // cannot reach 0, where it would stick.
    chip.noiseShift = (chip.noiseShift ^ (Bit(chip.noiseShift, 0) ? 0x28000 : 0)) >> 1;
    chip.noise.count += chip.noise.period;
}

// A generator that cannot be heard has no event until the end of this render.
void ParkSilentGenerators(AY8910Chip& chip, int frames) {
    for (int channel = 0; channel < kChannels; ++channel) {
        PsgChannel& tone = chip.tones[channel];
        const bool disabled = Bit(chip.regs[kMixer], channel);
        // A disabled tone counts as high, so that its channel still passes its volume or the
        // noise.
        tone.high |= disabled;
        if (disabled || chip.regs[kAmplitude + channel] == 0)
            tone.count = frames * kPsgSampleTime;
    }
    if ((chip.regs[kMixer] & kAllNoiseOff) == kAllNoiseOff)
        chip.noise.count = frames * kPsgSampleTime;
}

// Each channel's output is averaged over the sample. Where the noise gates a channel, that goes in stretches between
// two changes of the noise; a channel without it takes the whole sample at once. `gated` and `audible` have a bit for
// each channel.
s16 NextSample(AY8910Chip& chip, int gated, int audible) {
    std::array<s64, kChannels> highTime{};
#pragma GCC unroll 3
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Bit(gated, channel))
            highTime[channel] = RunSquareWave(chip.tones[channel], kPsgSampleTime);
    }
    for (s64 left = kPsgSampleTime; left > 0;) {
        const s64 time = std::min(chip.noise.count, left);
#pragma GCC unroll 3
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Bit(gated, channel)) {
                // The wave runs even while the noise is low, or its phase would fall behind.
                const s64 high = RunSquareWave(chip.tones[channel], time);
                highTime[channel] += chip.noiseHigh ? high : 0;
            }
        }
        RunNoise(chip, time);
        left -= time;
    }

    if (!chip.envHolding)
        StepEnvelope(chip);

    s64 sum = 0;
#pragma GCC unroll 3
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Bit(audible, channel))
            sum += chip.tones[channel].volume * highTime[channel];
    }
    // A volume of 10000 that is high for half the sample adds 5000. Volumes reach 10922 at most,
    // so three channels give 32766 and fit in 16 bits.
    return static_cast<s16>(sum / kPsgSampleTime);
}

} // namespace

void AY8910_Init(AY8910Chip& chip, int index, int clock, int rate, StreamBuffer buffer) {
    // This clears the listener too, so a port callback has to be set afterwards.
    chip = {.index = index, .buffer = buffer};
    AY8910_SetClock(chip, clock, rate);
    AY8910_SetGain(chip, 0);
    AY8910_Reset(chip);
}

void AY8910_Reset(AY8910Chip& chip) {
    chip.noiseShift = 1;
    chip.noiseHigh = true;
    for (PsgChannel& tone : chip.tones)
        tone.high = false;
    // Going through the register writes works out the periods and volumes anew. The ports are left
    // out, so they keep their values and the listener gets no event.
    for (int reg = 0; reg < kPortA; ++reg)
        AY8910_WriteReg(chip, reg, 0);
}

void AY8910_SetClock(AY8910Chip& chip, int clock, int rate) {
    // With a clock of 2,000,000 and a rate of 50,000, eight clocks take 0.2 of a sample.
    chip.step = s64{rate} * 8 * kPsgSampleTime / clock;
}

// One decibel an entry, with room for three channels at the top.
void AY8910_SetGain(AY8910Chip& chip, int gain) {
    // A channel keeps its old volume until its amplitude is written or the envelope steps.
    constexpr double kLoudest = 32767 / 3.0;
    double level = kLoudest * std::pow(10.0, gain / 100.0);
    for (int i = kEnvelopeTop; i > 0; --i) {
        // A gain of 10 is 2 dB, which brings entries 31, 30 and 29 to the same ceiling. Entry 0 is
        // not written and stays silent.
        chip.volTable[i] = static_cast<int>(std::min(level, kLoudest));
        level /= std::pow(10.0, 0.05);
    }
}

void AY8910_SetPortCallback(AY8910Chip& chip, CChipListener* listener, ChipEventCode code) {
    chip.listener = listener;
    chip.portEvent = code;
}

void AY8910_SelectReg(AY8910Chip& chip, int reg) {
    chip.regLatch = reg & 0xFF;
}

void AY8910_WriteData(AY8910Chip& chip, int value) {
    const int reg = chip.regLatch;
    if (reg > kPortB)
        return;
    // Later reads and the derived values both see the masked value: 0xFF written to a coarse tone
    // register is kept as 0x0F.
    value = chip.regs[reg] = value & kRegisterMasks[reg];

    if (reg < kNoisePeriod) {
        // A write to either half takes the whole pair, and a period of 0 counts as 1.
        SetPeriod(chip.tones[reg / 2], std::max(RegisterPair(chip, reg & ~1), 1) * chip.step);
    } else if (reg == kNoisePeriod) {
        SetPeriod(chip.noise, std::max(value, 1) * chip.step);
    } else if (InRange(reg, kAmplitude, kAmplitude + kChannels - 1)) {
        // Fixed amplitudes use odd entries, 2 dB apart: 15 takes entry 31 and 1 takes entry 3,
        // while 0 is silent.
        chip.tones[reg - kAmplitude].volume =
            value & kUseEnvelope ? EnvelopeVolume(chip) : chip.volTable[value ? 2 * value + 1 : 0];
    } else if (reg == kEnvelopeFine || reg == kEnvelopeCoarse) {
        // A period of 0 lasts half as long as a period of 1.
        const int period = RegisterPair(chip, kEnvelopeFine);
        SetPeriod(chip.envelope, period ? period * chip.step : chip.step / 2);
    } else if (reg == kEnvelopeShape) {
        StartEnvelope(chip, value);
    } else if (reg >= kPortA && chip.listener) {
        chip.listener->ChipEvent(chip.index, {chip.portEvent, PORT_WRITE, reg - kPortA, value});
    }
}

void AY8910_WriteReg(AY8910Chip& chip, int reg, int value) {
    AY8910_SelectReg(chip, reg);
    AY8910_WriteData(chip, value);
}

int AY8910_ReadData(AY8910Chip& chip) {
    const int reg = chip.regLatch;
    if (reg > kPortB)
        return 0;
    if (reg >= kPortA && chip.listener)
        return chip.listener->ChipEvent(chip.index, {chip.portEvent, PORT_READ, reg - kPortA});
    return chip.regs[reg];
}

void AY8910_Update(AY8910Chip& chip, int frames) {
    ParkSilentGenerators(chip, frames);
    // A clear bit among 3 to 5 lets the noise in: a mixer of 0x30 gives 1, the first channel
    // alone.
    const int gated = ~chip.regs[kMixer] >> 3 & 7;
    for (s16& sample : chip.buffer.first(frames))
        sample = NextSample(chip, gated, chip.channelMask);
}

} // namespace vorna
