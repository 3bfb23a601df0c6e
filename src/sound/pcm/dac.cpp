/*
 * Holds the latest value written to each converter, records the held values when the clock ticks,
 * and later stretches the recordings into stereo frames. Of several writes between two ticks only
 * the last is recorded. All channels are mixed alike into both sides.
 */
#include "sound/pcm/dac.h"

#include "sound/sample_math.h"
#include "sound/voice_sum.h"

namespace vorna {

void DAC_Init(DacChip& chip, int channels, int index, StreamBuffer buffer, int sampleRate) {
    // This clears the listener, so the callback must be set afterwards.
    chip = {.index = index, .buffer = buffer};
    chip.channels.resize(channels);
    chip.clock.SetRate(sampleRate);
}

void DAC_SetTickCallback(DacChip& chip, CChipListener* listener) {
    chip.listener = listener;
}

void DAC_WriteValue(DacChip& chip, int channel, int value) {
    // A value of 127 becomes 8128, and from 512 up the result clips at 32767. The inner Saturate
    // keeps the product within an int.
    if (InRange(channel, 0, std::ssize(chip.channels) - 1))
        chip.channels[channel].output = Saturate(Saturate(value) * 64);
}

void DAC_WriteUnsigned8(DacChip& chip, int channel, int value) {
    DAC_WriteValue(chip, channel, (value & 0xFF) - 128);
}

void DAC_TakeSample(DacChip& chip) {
    for (DacChip::Channel& channel : chip.channels)
        channel.recording.Append(channel.output);
    if (chip.listener)
        chip.listener->ChipEvent(chip.index, {CHIP_EVENT_DAC_TICK});
}

void DAC_Resample(DacChip& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(2 * frames);
    // The channels add to what is there, so the frames must start at zero.
    std::ranges::fill(output, 0);
    for (int i = 0; i < std::ssize(chip.channels); ++i) {
        const int audible = Bit(chip.channelMask, i);
        chip.channels[i].recording.Stretch(frames, [=](int frame, int value, int previous, int fraction) {
            output[2 * frame + 1] = output[2 * frame] =
                Saturate(output[2 * frame] + audible * Interpolate(previous, value, fraction));
        });
    }
}

} // namespace vorna
