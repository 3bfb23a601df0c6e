/*
 * Steps a phase, counted in half cycles with 16 bits of fraction, once per output sample, and
 * flips the level when an odd number of half cycles carries out.
 */
#include "sound/psg/tone.h"

#include <algorithm>

namespace vorna {

void TONE_Init(ToneChip& chip, int clock, int rate, StreamBuffer buffer) {
    chip = {.clock = clock, .rate = rate, .buffer = buffer};
}

void TONE_SetVolume(ToneChip& chip, int value) {
    chip.volume = (value & 15) * 17;
}

void TONE_SetPeriod(ToneChip& chip, int period) {
    const s64 divisor = s64{8} * period * chip.rate;
    // At clock 1536000, rate 48000 and period 40 the step is 6553, a tenth of a half cycle, so the
    // level flips about every ten samples.
    chip.step = divisor > 0 ? (s64{chip.clock} << 16) / divisor : 0;
}

void TONE_Update(ToneChip& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(frames);
    if (chip.step == 0) {
        std::ranges::fill(output, 0);
        return;
    }
    const int amplitude = Bit(chip.channelMask, 0) ? chip.volume * 64 : 0;
    for (s16& sample : output) {
        chip.high ^= chip.phase >> 16 & 1;
        chip.phase = (chip.phase & 0xFFFF) + chip.step;
        sample = static_cast<s16>(chip.high ? amplitude : -amplitude);
    }
}

} // namespace vorna
