#include "sound/psg/sn76496.h"

#include "sound/level_tables.h"

#include <algorithm>

namespace vorna {

namespace {

constexpr int kNoise = 3;
constexpr int kNoiseRateMask = 3; // in the noise control; with both bits set the noise follows tone 2
constexpr int kNoisePreset = 0x0F35;
constexpr int kWhiteNoiseTaps = 0x12000;
constexpr int kPeriodicNoiseTaps = 0x08000;

// There is room for three channels at the top. The last attenuation is "off".
constexpr auto kVolumes = [] {
    auto table = AttenuationTable<16>(10922, 2);
    table.back() = 0;
    return table;
}();

bool NoiseFollowsTone(const SN76496Chip& chip) {
    return (chip.noiseControl & kNoiseRateMask) == kNoiseRateMask;
}

void ApplyNoiseRate(SN76496Chip& chip) {
    chip.channels[kNoise].period =
        NoiseFollowsTone(chip) ? 2 * chip.channels[2].period : chip.step << (5 + (chip.noiseControl & kNoiseRateMask));
}

void SetTonePeriod(SN76496Chip& chip, int tone, int period) {
    chip.tonePeriods[tone] = period;
    chip.channels[tone].period = std::max(period, 1) * chip.step;
    if (tone == 2 && NoiseFollowsTone(chip))
        ApplyNoiseRate(chip);
}

void RestartNoise(SN76496Chip& chip) {
    chip.noiseShift = kNoisePreset;
    chip.channels[kNoise].high = true;
}

void SetNoiseControl(SN76496Chip& chip, int control) {
    chip.noiseControl = control;
    chip.noiseFeedback = Bit(control, 2) ? kWhiteNoiseTaps : kPeriodicNoiseTaps;
    ApplyNoiseRate(chip);
    RestartNoise(chip);
}

bool ShiftNoise(SN76496Chip& chip) {
    chip.noiseShift = (chip.noiseShift ^ (Bit(chip.noiseShift, 0) ? chip.noiseFeedback : 0)) >> 1;
    return Bit(chip.noiseShift, 0);
}

s16 NextSample(SN76496Chip& chip) {
    s64 sum = 0;
    for (int i = 0; i <= kNoise; ++i) {
        PsgChannel& channel = chip.channels[i];
        const s64 highTime = i == kNoise ? RunChannel(channel, kPsgSampleTime, [&chip] { return ShiftNoise(chip); })
                                         : RunSquareWave(channel, kPsgSampleTime);
        if (Bit(chip.channelMask, i))
            sum += highTime * channel.volume;
    }
    return static_cast<s16>(std::min<s64>(sum / kPsgSampleTime, 32767));
}

} // namespace

void SN76496_Init(SN76496Chip& chip, int clock, int rate, StreamBuffer buffer) {
    chip = {.rate = rate, .buffer = buffer};
    SN76496_SetClock(chip, clock);
    for (PsgChannel& channel : chip.channels)
        channel.period = channel.count = chip.step;
    RestartNoise(chip);
}

void SN76496_SetClock(SN76496Chip& chip, int clock) {
    chip.step = s64{chip.rate} * 16 * kPsgSampleTime / clock;
}

// A byte with bit 7 set names a register and carries its low four bits. Any other carries a tone period's high six.
// Each channel has a period or control register, and an attenuation after it.
void SN76496_Write(SN76496Chip& chip, int value) {
    const bool latches = Bit(value, 7);
    if (latches)
        chip.lastReg = Bits(value, 4, 3);
    const int channel = chip.lastReg / 2;
    const bool isAttenuation = Bit(chip.lastReg, 0);
    const int low = Bits(value, 0, 4);

    if (!isAttenuation && channel != kNoise) {
        const int old = chip.tonePeriods[channel];
        SetTonePeriod(chip, channel, latches ? (old & 0x3F0) | low : Bits(value, 0, 6) << 4 | (old & 0x00F));
    } else if (latches && isAttenuation) {
        chip.channels[channel].volume = kVolumes[low];
    } else if (latches) {
        SetNoiseControl(chip, low);
    }
}

void SN76496_Update(SN76496Chip& chip, int frames) {
    // A channel that is off has no event until the end of this render.
    const s64 duration = frames * kPsgSampleTime;
    for (PsgChannel& channel : chip.channels) {
        if (channel.volume == 0 && channel.count <= duration)
            channel.count += duration;
    }
    for (s16& sample : chip.buffer.first(frames))
        sample = NextSample(chip);
}

} // namespace vorna
