/*
 * Sorts register writes into timers, keys, operators, frequencies and pans. A frequency takes two
 * writes, the high byte first: that one is only stored, and the low byte then forms the pitch and
 * marks the channel stale. Refresh hands the pitches on when a stale channel is about to be
 * rendered.
 */
#include "sound/fm/opn_base.h"

namespace vorna {

namespace {

enum Register {
    kTimers = 0x24, // four of them
    kKeyOn = 0x28,
    kDtMul = 0x30, // from here on, one for each operator
    kSsgEg = 0x90,
    kFNumber1 = 0xA0, // from here on, one for each channel
    kFNumber2 = 0xA4,
    kSlotFNumber1 = 0xA8,
    kSlotFNumber2 = 0xAC,
    kFbCon = 0xB0,
    kPan = 0xB4,
};

constexpr int kThreeSlotModes = 0xC0; // in the timer control register
constexpr int kPanRight = 1;
constexpr int kPanLeft = 2;

// The two low bits of a key code, by the four high bits of the F-number.
constexpr std::array<u8, 16> kNoteOfFNumber = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3};

} // namespace

void COpnBase::Init(const FmSetup& setup, Kind kind, CsmTimer csm) {
    CFourOperatorChip::Init(setup, kind == kStereo ? 144 : 72, csm);
    m_kind = kind;
    for (FmChannel& channel : m_channels)
        channel.pan = kPanLeft | kPanRight;
}

void COpnBase::WriteRegister(int reg, int value) {
    if ((reg & ~3) == kTimers) {
        // TimerRegister follows the order of the addresses 0x24 to 0x27.
        WriteTimerRegister(static_cast<TimerRegister>(reg - kTimers), value);
    } else if (reg == kKeyOn) {
        WriteKeys(value);
    } else if ((reg & 3) != 3) {
        // An address whose two low bits are 3 names no channel. 0x1A1 becomes register 0xA0 of
        // channel index 4.
        WriteChannelRegister(reg & 0xFC, (reg & 3) + (reg & kHighBank ? 3 : 0), value);
    }
}

void COpnBase::WriteKeys(int value) {
    // 0xF5 sets the keys of all four operators, at index 4 on a stereo chip and at index 1 on a
    // mono one, where bit 2 is ignored.
    if ((value & 3) != 3)
        FM_SetKeys(m_channels[(value & 3) + (m_kind == kStereo && Bit(value, 2) ? 3 : 0)], value >> 4);
}

void COpnBase::WriteChannelRegister(int reg, int index, int value) {
    FmChannel& channel = m_channels[index];
    if (InRange(reg, kDtMul, kSsgEg - 1)) {
        // 0x54 is kind 2, KS and AR. Its bits 2 and 3 hold 1, which is S3.
        const auto kind = static_cast<FmSlotRegister>((reg - kDtMul) / 0x10);
        FM_WriteSlot(channel, kFmSlotOfRegister[Bits(reg, 2, 2)], kind, value, Rates());
    } else if (reg == kFNumber1) {
        WriteFNumber(m_frequencies[index], value);
        channel.stale = true;
    } else if (reg == kFNumber2) {
        // Nothing changes in the pitch until the low byte arrives, so the channel is not marked
        // stale.
        m_frequencies[index].high = value;
    } else if (reg == kSlotFNumber1 && index < 3) {
        WriteFNumber(m_slotFrequencies[index], value);
        // Whatever the index, these frequencies belong to operators of this one channel.
        m_channels[kCsmChannel].stale = true;
    } else if (reg == kSlotFNumber2 && index < 3) {
        m_slotFrequencies[index].high = value;
    } else if (reg == kFbCon) {
        FM_SetAlgorithm(channel, value);
    } else if (reg == kPan && m_kind == kStereo) {
        channel.pan = value >> 6;
    }
}

void COpnBase::WriteFNumber(Frequency& frequency, int low) const {
    const int fNumber = Bits(frequency.high, 0, 3) << 8 | low;
    const int block = Bits(frequency.high, 3, 3);
    // With a base of 4096, F-number 1024 and block 4, the step is 4096 * 1024 >> 6 = 65536 and the
    // key code is 4 << 2 | 2 = 18.
    frequency.pitch = {Rates().freqBase * fNumber >> (10 - block), block << 2 | kNoteOfFNumber[fNumber >> 7]};
}

void COpnBase::Refresh(int channel) {
    if (!m_channels[channel].stale)
        return;
    const FmPitch own = m_frequencies[channel].pitch;
    std::array pitches = {own, own, own, own};
    // In these modes S1, S2 and S3 take their frequencies from 0xA9, 0xAA and 0xA8, and S4 keeps
    // the channel's own.
    if (channel == kCsmChannel && m_nControl & kThreeSlotModes)
        pitches = {m_slotFrequencies[1].pitch, m_slotFrequencies[2].pitch, m_slotFrequencies[0].pitch, own};
    FM_RefreshChannel(m_channels[channel], pitches, Rates());
}

void COpnBase::RenderChannel(int channel, bool audible) {
    Refresh(channel);
    CFourOperatorChip::RenderChannel(channel, audible);
}

void COpnBase::WriteOutput(const StreamPair& streams, int firstFrame) {
    m_output.WriteSide<12>(kPanLeft, streams.left.subspan(firstFrame));
    m_output.WriteSide<12>(kPanRight, streams.right.subspan(firstFrame));
}

} // namespace vorna
