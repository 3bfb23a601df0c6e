/*
 * Mixes two looped PROM waveforms into one stream. The setters turn register values into a level,
 * a waveform number and a phase step, and the update adds each voice in turn to a cleared buffer.
 */
#include "sound/wavetable/k005289.h"

#include "sound/wavetable/wave_prom.h"

#include <algorithm>

namespace vorna {

namespace {

// In steps of 1 dB.
constexpr u8 kVolumes[] = {0, 50, 57, 64, 71, 80, 90, 101, 113, 127, 143, 160, 180, 202, 227, 255};

// Half a step of the waveform, tuned 0.2% sharp.
constexpr double kPhaseUnit = 65667.072;

} // namespace

void K005289_Init(K005289Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom prom) {
    chip = {.clock = clock, .rate = rate, .buffer = buffer, .prom = prom};
}

void K005289_SetControl(K005289Chip& chip, int voice, int value) {
    chip.voices[voice & 1].volume = kVolumes[value & 15];
    chip.voices[voice & 1].waveform = Bits(value, 5, 3);
}

void K005289_SetPitch(K005289Chip& chip, int voice, int period) {
    chip.voices[voice & 1].step = period > 0 ? static_cast<u32>(chip.clock * kPhaseUnit / period / chip.rate) : 0;
}

void K005289_Update(K005289Chip& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(frames);
    std::ranges::fill(output, 0);
    for (int i = 0; i < std::ssize(chip.voices); ++i) {
        K005289Voice& voice = chip.voices[i];
        // A sample goes down to -8 and a level up to 8 * 255 = 2040, so both voices together reach
        // -32640 and fit 16 bits without clipping.
        const int level = Bit(chip.channelMask, i) ? 8 * voice.volume : 0;
        const int wave = 256 * i + 32 * voice.waveform;
        for (s16& sample : output) {
            sample += WaveSample<4>(chip.prom, wave + Bits(voice.phase, 17, 5)) * level;
            // A muted voice moves on too, so it comes back at the place it would have reached.
            voice.phase += voice.step;
        }
    }
}

} // namespace vorna
