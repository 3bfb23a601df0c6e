/*
 * Plays ADPCM in two ways that share the decoder and the output levels. From memory, Play sets the
 * data and Update decodes nibbles as the phase advances. When fed by a board, SetPlay starts the
 * chip, AdvanceTimer reports each VCK tick to the listener, WriteData decodes and records a
 * nibble, and Resample stretches the recorded signals over the block.
 */
#include "sound/adpcm/msm5205.h"

#include "sound/sample_math.h"

namespace vorna {

namespace {

constexpr std::array kDividers = {96, 64, 48, 48};
constexpr int kNibbleTime = 256; // of the phase

void Reset(MSM5205Chip& chip) {
    chip.playing = false;
    chip.decoder = {.signal = -2};
    chip.vck.Restart();
    chip.recording.Clear();
}

void Silence(MSM5205Chip& chip, int frames) {
    std::ranges::fill(chip.buffer.first(2 * frames), 0);
}

void Output(MSM5205Chip& chip, int frame, int signal) {
    // A cleared bit mutes the chip, while decoding goes on.
    signal *= Bit(chip.channelMask, 0);
    chip.buffer[2 * frame] = static_cast<s16>(signal * chip.levelFirst);
    chip.buffer[2 * frame + 1] = static_cast<s16>(signal * chip.levelSecond);
}

void DecodeFromMemory(MSM5205Chip& chip) {
    // The position counts nibbles, so half of it is the byte. Running past the data stops
    // playback.
    if (Holds(chip.data, chip.nibblePos >> 1))
        chip.decoder.Decode(NibbleLowFirst(chip.data, chip.nibblePos++));
    else
        chip.playing = false;
}

} // namespace

void MSM5205_Init(MSM5205Chip& chip, int index, int clock, int rate, StreamBuffer buffer) {
    // This replaces the whole state, so a listener has to be set afterwards. The prescaler needs
    // the clock and rate from here.
    chip = {.index = index, .clock = clock, .rate = rate, .buffer = buffer};
    Reset(chip);
    MSM5205_SetPrescaler(chip, 2);
    MSM5205_SetVolume(chip, 15);
}

void MSM5205_SetPrescaler(MSM5205Chip& chip, int select) {
    if (!InRange(select, 0, kDividers.size() - 1))
        return;
    const int divider = kDividers[select];
    // With a clock of 384000, select 2 and a rate of 44100, 8000 * 256 / 44100 truncates to 46 and
    // doubles to 92, so a nibble lasts just under three frames.
    chip.step = 2 * (chip.clock / divider * kNibbleTime / chip.rate);
    chip.vck.SetRate(static_cast<double>(chip.clock) / divider);
}

void MSM5205_SetVolume(MSM5205Chip& chip, int level) {
    MSM5205_SetVolumeLR(chip, level, level);
}

void MSM5205_SetVolumeLR(MSM5205Chip& chip, int first, int second) {
    chip.levelFirst = first & 15;
    chip.levelSecond = second & 15;
}

void MSM5205_SetPlay(MSM5205Chip& chip, bool on) {
    // Switching on again must not reset a sound in progress.
    if (on && chip.playing)
        return;
    Reset(chip);
    chip.playing = on;
}

bool MSM5205_IsPlaying(const MSM5205Chip& chip) {
    return chip.playing;
}

void MSM5205_Play(MSM5205Chip& chip, SampleRom data, int length) {
    if (length <= 0)
        return;
    Reset(chip);
    chip.playing = true;
    chip.data = data.first(std::min<std::size_t>(length, data.size()));
    chip.nibblePos = 0;
    chip.phase = 0;
}

int MSM5205_GetPosition(const MSM5205Chip& chip) {
    return chip.playing ? static_cast<int>(chip.nibblePos / 2) : 0;
}

void MSM5205_Update(MSM5205Chip& chip, int frames) {
    Silence(chip, frames);
    for (int frame = 0; frame < frames && chip.playing; ++frame) {
        // What is left of the phase carries over to the next frame or call. A step above 256
        // decodes several nibbles for one frame.
        for (; chip.phase >= kNibbleTime; chip.phase -= kNibbleTime)
            DecodeFromMemory(chip);
        Output(chip, frame, chip.decoder.signal);
        chip.phase += chip.step;
    }
}

void MSM5205_SetVckCallback(MSM5205Chip& chip, CChipListener* listener) {
    chip.listener = listener;
}

void MSM5205_EnableVckCallback(MSM5205Chip& chip, bool on) {
    chip.vckEnabled = on;
}

void MSM5205_WriteData(MSM5205Chip& chip, int nibble) {
    chip.decoder.Decode(nibble);
    chip.recording.Append(static_cast<s16>(chip.decoder.signal));
}

void MSM5205_AdvanceTimer(MSM5205Chip& chip, float microseconds) {
    // Tick stands first so that the clock keeps running while the callback is off.
    if (chip.vck.Tick(microseconds) && chip.vckEnabled && chip.listener)
        chip.listener->ChipEvent(chip.index, {CHIP_EVENT_MSM5205_VCK});
}

void MSM5205_Resample(MSM5205Chip& chip, int frames) {
    if (chip.playing)
        chip.recording.Stretch(frames, [&chip](int frame, int value, int, int) { Output(chip, frame, value); });
    else
        Silence(chip, frames);
}

} // namespace vorna
