/*
 * Plays one voice of packed floating-point words: a play call sets the range and rewinds, and an
 * update steps a fixed-point position through it, giving silence once the end is passed.
 */
#include "sound/pcm/mulaw.h"

#include "sound/sample_math.h"

namespace vorna {

namespace {

constexpr int kFractionBits = 12;

// A word has a 3-bit exponent above a 9-bit mantissa whose zero is 256.
int SampleAt(SampleRom rom, s64 address) {
    if (!Holds(rom, address, 2))
        return 0;
    const int word = rom[address + 1] << 8 | rom[address];
    // The low four bits go unused. A word of 0xE000 gives (0 - 256) << 7 = -32768, and 0xFFF0
    // gives 255 << 7 = 32640.
    return (Bits(word, 4, 9) - 256) << Bits(word, 13, 3);
}

} // namespace

void MULAW_Init(MulawChip& chip, int rate, StreamBuffer buffer, SampleRom rom) {
    chip = {.rate = rate, .buffer = buffer, .rom = rom};
}

void MULAW_SetFrequency(MulawChip& chip, int frequency) {
    // Divides by the rate, so Init has to come first.
    chip.step = (s64{frequency} << kFractionBits) / chip.rate;
}

void MULAW_Play(MulawChip& chip, int start, int length) {
    chip.start = start;
    chip.length = length;
    chip.position = 0;
}

void MULAW_Stop(MulawChip& chip) {
    chip.length = 0;
}

void MULAW_Update(MulawChip& chip, int frames) {
    for (s16& sample : chip.buffer.first(frames)) {
        const s64 word = chip.position >> kFractionBits;
        if (word < chip.length) {
            sample = static_cast<s16>(SampleAt(chip.rom, chip.start + 2 * word) * Bit(chip.channelMask, 0));
            chip.position += chip.step;
        } else {
            sample = 0;
        }
    }
}

} // namespace vorna
