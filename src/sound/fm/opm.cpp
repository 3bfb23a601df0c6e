/*
 * Decodes register writes by address range and turns notes into phase steps through a table made
 * for the chip's clock and the output rate. Pitch writes only store their part of the note and
 * mark the channel stale; Update works out the pitch before it renders the channel. The blocks go
 * into one interleaved stereo stream. InitChip must run before Update, which needs both the table
 * and the buffer.
 */
#include "sound/fm/opm.h"

#include <cmath>

namespace vorna {

namespace {

enum Register {
    kKeyOn = 0x08,
    kClkA1 = 0x10,
    kClkA2 = 0x11,
    kClkB = 0x12,
    kTimerMode = 0x14,
    kCt = 0x1B,
    kRlFbCon = 0x20, // from here on, one for each channel
    kKc = 0x28,
    kKf = 0x30,
    kDt1Mul = 0x40, // from here on, one for each operator
};

// Pitches count in 1/64 of a semitone from the lowest C sharp.
constexpr int kSemitone = 64;
constexpr int kOctave = 12 * kSemitone;
constexpr std::array<int, 4> kDt2Offsets = {0, 384, 500, 608};
// The highest index is 96 * 64 for key code 0x7F, plus 63 of key fraction and 608 of DT2. That
// makes 6815, the last entry.
constexpr int kPitches = 8 * kOctave + kSemitone + kDt2Offsets.back();

// Every fourth note code is unused, and sounds like the next.
constexpr int PitchOfKeyCode(int keyCode) {
    // Codes 3 and 4 both give 3 * 64 = 192.
    return (keyCode - keyCode / 4) * kSemitone;
}

} // namespace

void CFmOPM::InitChip(const FmSetup& setup, StreamBuffer buffer) {
    Init(setup, 64, {.channel = 7, .speed = 0.976});
    m_buffer = buffer;

    // At the nominal clock, the A four semitones below the lowest note has 13.75 Hz.
    const double stepPerHertz = (1 << 24) / (3'579'545.0 / setup.clock * setup.rate);
    m_phaseSteps.resize(kPitches);
    for (int pitch = 0; pitch < kPitches; ++pitch) {
        // Pitch 512 lies 768 steps, one octave, above the 13.75 Hz note and so has 27.5 Hz.
        const double hertz = std::pow(2.0, (pitch + 4.0 * kSemitone) / kOctave) * 13.75;
        // The step is for half the frequency because the operators count their multiplier in
        // halves.
        m_phaseSteps[pitch] = static_cast<int>(hertz / 2 * stepPerHertz);
    }
}

void CFmOPM::WriteData(int value) {
    const int reg = m_nLatch;
    // The byte is also kept so that ReadData can return it.
    value = m_regs[reg] = static_cast<u8>(value);
    if (reg >= kDt1Mul)
        WriteSlotRegister(reg, value);
    else if (reg >= kRlFbCon)
        WriteChannelRegister(reg, value);
    else
        WriteGlobalRegister(reg, value);
}

void CFmOPM::WriteGlobalRegister(int reg, int value) {
    switch (reg) {
    case kKeyOn: FM_SetKeys(m_channels[value & 7], Bits(value, 3, 4)); break;
    case kClkA1: WriteTimerRegister(kTimerAHigh, value); break;
    case kClkA2: WriteTimerRegister(kTimerALow, value); break;
    case kClkB: WriteTimerRegister(kTimerB, value); break;
    case kTimerMode: WriteTimerRegister(kTimerControl, value); break;
    case kCt:
        m_setup.listener->ChipEvent(m_setup.chipNumber - m_setup.index,
                                    {CHIP_EVENT_FM_PORT, PORT_WRITE, PORT_A, value >> 6});
        break;
    }
}

void CFmOPM::WriteChannelRegister(int reg, int value) {
    FmChannel& channel = m_channels[reg & 7];
    Note& note = m_notes[reg & 7];
    switch (reg & ~7) {
    case kRlFbCon:
        channel.pan = value >> 6;
        FM_SetAlgorithm(channel, value);
        break;
    case kKc:
        note.keyCode = value & 0x7F;
        channel.stale = true;
        break;
    case kKf:
        note.keyFraction = value >> 2;
        channel.stale = true;
        break;
    }
}

void CFmOPM::WriteSlotRegister(int reg, int value) {
    FmChannel& channel = m_channels[reg & 7];
    // Address 0xCA is channel 2. Its bits 3 and 4 hold 1, the second operator in register order,
    // which is S3, and its kind is 4, D2R.
    const int slot = kFmSlotOfRegister[Bits(reg, 3, 2)];
    const auto kind = static_cast<FmSlotRegister>((reg - kDt1Mul) / 0x20);
    // This register has DT2 in its two high bits beside the rate, so the value goes on to
    // FM_WriteSlot as well.
    if (kind == FmSlotRegister::kD2r) {
        m_notes[reg & 7].dt2[slot] = kDt2Offsets[value >> 6];
        channel.stale = true;
    }
    FM_WriteSlot(channel, slot, kind, value, Rates());
}

void CFmOPM::Refresh(int channel) {
    const Note& note = m_notes[channel];
    const int pitch = PitchOfKeyCode(note.keyCode) + note.keyFraction;
    std::array<FmPitch, 4> pitches;
    for (int slot = 0; slot < 4; ++slot)
        pitches[slot] = {m_phaseSteps[pitch + note.dt2[slot]], note.keyCode >> 2};
    FM_RefreshChannel(m_channels[channel], pitches, Rates());
}

void CFmOPM::Update(int frames) {
    m_output.ForEachBlock(frames, [this](int first) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (m_channels[channel].stale)
                Refresh(channel);
            RenderChannel(channel, Bit(m_nMuteMask, channel));
        }
        // Side 1 starts at the even samples of the stream and side 2 at the odd ones.
        m_output.WriteSide<15, 2>(1, m_buffer.subspan(2 * first));
        m_output.WriteSide<15, 2>(2, m_buffer.subspan(2 * first + 1));
    });
    // This follows the rendering, so a channel that it plays is heard from the next Update on.
    AdvanceCsmTimer(frames);
}

} // namespace vorna
