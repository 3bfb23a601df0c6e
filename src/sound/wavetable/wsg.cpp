/*
 * Plays looped waveforms from memory for three register layouts of one core. A write stores its
 * byte and decodes the whole voice again into waveform, frequency and phase step. The update
 * clears the buffer and adds the voices to it, reading their volumes straight from the registers.
 * The layouts are constants that tell the shared code where each field lies and how wide samples
 * and places are.
 */
#include "sound/wavetable/wsg.h"

#include "sound/wavetable/wave_prom.h"

#include <algorithm>

namespace vorna {

namespace {

struct Layout {
    // Among the registers of a voice.
    int frequencyLow;
    int frequencyMiddle;
    int waveformAndFrequencyHigh;
    std::array<int, 2> volumes;

    // Samples in each frame, and how many entries of the volumes count.
    int outputs;
    int sampleBits;
    int stepBits;     // of a place in a waveform
    int fractionBits; // below them in the phase
};

constexpr Layout kPlain = {.frequencyLow = 3,
                           .frequencyMiddle = 2,
                           .waveformAndFrequencyHigh = 1,
                           .volumes = {0},
                           .outputs = 1,
                           .sampleBits = 4,
                           .stepBits = 5,
                           .fractionBits = 15};
// With one bit of fraction less than the plain layout, the same frequency and clock sound an
// octave higher.
constexpr Layout kHigh = {.frequencyLow = 4,
                          .frequencyMiddle = 5,
                          .waveformAndFrequencyHigh = 6,
                          .volumes = {3},
                          .outputs = 1,
                          .sampleBits = 4,
                          .stepBits = 5,
                          .fractionBits = 14};
constexpr Layout kStereo = {.frequencyLow = 3,
                            .frequencyMiddle = 2,
                            .waveformAndFrequencyHigh = 1,
                            .volumes = {0, 4},
                            .outputs = 2,
                            .sampleBits = 8,
                            .stepBits = 4,
                            .fractionBits = 16};

std::span<const u8> VoiceRegisters(const WsgCore& chip, int voice) {
    return std::span(chip.regs).subspan(8 * voice, 8);
}

void Write(WsgCore& chip, const Layout& layout, int reg, int value) {
    if (!InRange(reg, 0, chip.regs.size() - 1))
        return;
    chip.regs[reg] = value;

    // The frequency is spread over three registers, so it is built anew from all of them. In the
    // plain layout 0x21, 0x80, 0x00 in registers 1 to 3 give waveform 2 and frequency 0x18000.
    const auto regs = VoiceRegisters(chip, reg / 8);
    const int high = regs[layout.waveformAndFrequencyHigh];
    WsgVoice& voice = chip.voices[reg / 8];
    voice.waveform = high >> 4;
    voice.frequency = (high & 15) << 16 | regs[layout.frequencyMiddle] << 8 | regs[layout.frequencyLow];
    // That frequency at clock 96000 and rate 48000 gives a step of 196608, or six places a sample
    // with 15 bits of fraction. The product needs 64 bits.
    voice.step = s64{voice.frequency} * chip.clock / chip.rate;
}

// Eight voices at full volume just fit into a sample.
template <const Layout& kLayout>
void AddVoice(WsgCore& chip, int index, StreamBuffer output) {
    std::array<int, kLayout.outputs> levels{};
    // The shift evens out the sample widths: 480 * -8 and 30 * -128 both make -3840, and eight
    // voices -30720. A muted voice keeps levels of 0.
    for (int side = 0; side < kLayout.outputs && Bit(chip.channelMask, index); ++side)
        levels[side] = (VoiceRegisters(chip, index)[kLayout.volumes[side]] & 15) << (9 - kLayout.sampleBits);

    WsgVoice& voice = chip.voices[index];
    if (levels == decltype(levels){}) {
        // A silent voice skips the whole block at once, so it later resumes at the place it would
        // have reached.
        voice.phase += voice.step * (output.size() / kLayout.outputs);
        return;
    }
    // The phase moves once a frame, after the inner loop has written a sample for each output.
    for (auto out = output.begin(); out != output.end(); voice.phase += voice.step) {
        const int place = Bits(voice.phase, kLayout.fractionBits, kLayout.stepBits);
        const int sample = WaveSample<kLayout.sampleBits>(chip.waves, (voice.waveform << kLayout.stepBits) + place);
        for (const int level : levels)
            *out++ += sample * level;
    }
}

// The layout is a template argument because its fields size the array of levels and select the
// sample width at compile time.
template <const Layout& kLayout>
void Update(WsgCore& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(frames * kLayout.outputs);
    std::ranges::fill(output, 0);
    // While the chip is disabled the phases stand still and the buffer stays silent.
    if (!chip.enabled)
        return;
    for (int i = 0; i < std::ssize(chip.voices); ++i) {
        // A frequency of 0 would otherwise hold one step of the waveform as a constant offset.
        if (chip.voices[i].frequency != 0)
            AddVoice<kLayout>(chip, i, output);
    }
}

} // namespace

// Taking the core lets this one function set up all three kinds of chip.
void WSG_Init(WsgCore& chip, int clock, int rate, StreamBuffer buffer, SampleRom waves) {
    chip = {.clock = clock, .rate = rate, .buffer = buffer, .waves = waves};
}

void WSG_SetEnable(WsgChip& chip, bool on) {
    chip.enabled = on;
}

void WSG_Write(WsgChip& chip, int reg, int value) {
    Write(chip, kPlain, reg, value);
}

void WSG_Update(WsgChip& chip, int frames) {
    Update<kPlain>(chip, frames);
}

void WSGHI_SetEnable(WsgHiChip& chip, bool on) {
    chip.enabled = on;
}

void WSGHI_Write(WsgHiChip& chip, int reg, int value) {
    Write(chip, kHigh, reg, value);
}

void WSGHI_Update(WsgHiChip& chip, int frames) {
    Update<kHigh>(chip, frames);
}

void STEREOWSG_SetEnable(StereoWsgChip& chip, bool on) {
    chip.enabled = on;
}

void STEREOWSG_Write(StereoWsgChip& chip, int reg, int value) {
    Write(chip, kStereo, reg, value);
}

void STEREOWSG_Update(StereoWsgChip& chip, int frames) {
    Update<kStereo>(chip, frames);
}

} // namespace vorna
