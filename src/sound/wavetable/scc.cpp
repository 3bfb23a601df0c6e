/*
 * Loops 32-byte waveforms on five channels. A write to a waveform or a control keeps its byte in
 * the registers and is decoded at once into the channels, which are all that the update reads.
 * Both layouts share the helpers and pass them the address where their controls begin. The init
 * must come before the first period, as the step depends on the clock and the rate.
 */
#include "sound/wavetable/scc.h"

#include <algorithm>
#include <utility>

namespace vorna {

namespace {

// Where the waveforms end in each layout. The sixteen controls follow, and then their mirror.
constexpr int kSccControls = 0x80;
constexpr int kSccPlusControls = 0xA0;

// The controls begin with two bytes of period for each channel.
enum Control { SCC_VOLUME = 0xA, SCC_KEYS = 0xF };

// A waveform lasts sixteen clocks for each count of the period. Period 0 stands still.
u32 StepOf(const SccChip& chip, int period) {
    return period ? static_cast<u32>(chip.clock / (period * 16.0) * 65536 / (chip.rate / 32)) : 0;
}

void WriteKeys(SccChip& chip, int keys, int changed) {
    // Only a key that goes from off to on restarts its waveform. Going from keys 0x01 to 0x03
    // starts channel 1 at step 0 and leaves channel 0 where it is.
    for (int i = 0; i < std::ssize(chip.channels); ++i) {
        if (!Bit(changed, i))
            continue;
        chip.channels[i].key = Bit(keys, i);
        if (chip.channels[i].key)
            chip.channels[i].counter = 0;
    }
}

void WriteControl(SccChip& chip, int controls, int control, u8 value) {
    const auto regs = std::span(chip.regs).subspan(controls);
    // The old value must be taken as the new one goes in, or no key would show as changed.
    const int changed = std::exchange(regs[control], value) ^ value;
    // Either byte recomputes the step from both. With 0x40 in control 2, writing 1 to control 3
    // gives channel 1 the period 0x140.
    if (control < SCC_VOLUME)
        chip.channels[control / 2].step = StepOf(chip, regs[control | 1] << 8 | regs[control & ~1]);
    else if (control < SCC_KEYS)
        chip.channels[control - SCC_VOLUME].volume = value & 15;
    else
        WriteKeys(chip, value, changed);
}

void Write(SccChip& chip, int controls, u8 reg, u8 value) {
    // The mirror lands on the same sixteen registers, since only the low four bits pick the
    // control.
    if (InRange(reg, controls, controls + 0x1F))
        return WriteControl(chip, controls, reg & 15, value);
    chip.regs[reg] = value;
    if (reg < controls)
        chip.channels[reg / 32].waveform[reg % 32] = static_cast<s8>(value);
}

int Read(const SccChip& chip, int controls, u8 reg) {
    return reg < controls ? chip.regs[reg] : 0xFF;
}

} // namespace

void SCC_Init(SccChip& chip, int clock, int rate, StreamBuffer buffer) {
    chip = {.clock = clock, .rate = rate, .buffer = buffer};
}

void SCC_Reset(SccChip& chip) {
    // Registers and channels are cleared together: a key bit left here would make the next key-on
    // look unchanged and keep the channel silent.
    chip.regs = {};
    chip.channels = {};
}

void SCC_Write(SccChip& chip, int reg, int value) {
    Write(chip, kSccControls, reg, value);
    // The shared write has filled channel 3 from these addresses, and channel 4 needs its own
    // copy.
    if (InRange(reg & 0xFF, 0x60, 0x7F))
        chip.channels[4].waveform[reg & 0x1F] = static_cast<s8>(value);
}

int SCC_Read(const SccChip& chip, int reg) {
    return Read(chip, kSccControls, reg);
}

void SCCPLUS_Write(SccChip& chip, int reg, int value) {
    Write(chip, kSccPlusControls, reg, value);
}

int SCCPLUS_Read(const SccChip& chip, int reg) {
    return Read(chip, kSccPlusControls, reg);
}

void SCC_Update(SccChip& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(frames);
    std::ranges::fill(output, 0);
    for (int i = 0; i < std::ssize(chip.channels); ++i) {
        SccChannel& channel = chip.channels[i];
        if (!channel.key)
            continue;
        // The lowest sum is 5 * 30 * -128 = -19200, which fits a sample.
        const int level = Bit(chip.channelMask, i) ? 2 * channel.volume : 0;
        for (s16& sample : output) {
            sample += channel.waveform[Bits(channel.counter, 16, 5)] * level;
            channel.counter += channel.step;
        }
    }
}

} // namespace vorna
