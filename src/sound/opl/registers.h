#pragma once

// The register map of the OPL chips: nine channels, each of a modulator and a carrier.

#include "common/types.h"

#include <array>

namespace vorna::opl {

inline constexpr int kChannels = 9;
inline constexpr int kOperatorOffsets = 0x16; // registers in a row of operator registers, gaps included
inline constexpr int kNominalClock = 3'579'545;
inline constexpr int kClocksPerSample = 72;

enum Register {
    REG_TEST = 0x01, // bit 5 enables the waveforms
    REG_TIMER1 = 0x02,
    REG_TIMER2 = 0x03,
    REG_FLAG_CONTROL = 0x04,
    REG_MODE = 0x08, // CSM and keyboard split

    // One for each operator.
    REG_AM_VIB_EG_KSR_MULTI = 0x20,
    REG_KSL_TL = 0x40,
    REG_AR_DR = 0x60,
    REG_SL_RR = 0x80,
    REG_WAVEFORM = 0xE0,

    // One for each channel.
    REG_FNUMBER = 0xA0,
    REG_KEY_BLOCK = 0xB0,
    REG_FEEDBACK_CONNECTION = 0xC0,

    REG_RHYTHM = 0xBD,
};

inline constexpr int kWaveSelectEnable = 0x20; // in REG_TEST
inline constexpr int kKeyOn = 0x20;            // in REG_KEY_BLOCK

enum RhythmBit {
    RHYTHM_HI_HAT = 0x01,
    RHYTHM_CYMBAL = 0x02,
    RHYTHM_TOM = 0x04,
    RHYTHM_SNARE = 0x08,
    RHYTHM_BASS_DRUM = 0x10,
    RHYTHM_MODE = 0x20, // the last three channels are the drums
    RHYTHM_DEEP_VIBRATO = 0x40,
    RHYTHM_DEEP_TREMOLO = 0x80,
};
inline constexpr int kBassDrumChannel = 6;

// Twice the factor that MULTI puts on the channel's frequency.
inline constexpr std::array<u8, 16> kDoubleMultiple = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};

// Whether `reg` is one of the nine registers that start at `first`.
constexpr bool IsChannelRegister(int reg, Register first) {
    return InRange(reg, first, first + kChannels - 1);
}

// In a row of operator registers each group of eight holds three modulators, their three carriers and a gap.
constexpr bool IsOperatorRegister(int reg) {
    const bool inRow = InRange(reg, REG_AM_VIB_EG_KSR_MULTI, REG_FNUMBER - 1) || reg >= REG_WAVEFORM;
    return inRow && (reg & 0x1F) < kOperatorOffsets && (reg & 7) < 6;
}
constexpr Register RowOf(int reg) {
    return static_cast<Register>(reg & 0xE0);
}
constexpr int ChannelOfOperator(int reg) {
    return Bits(reg, 3, 2) * 3 + (reg & 7) % 3;
}
constexpr bool IsCarrier(int reg) {
    return (reg & 7) >= 3;
}
constexpr int ModulatorOffset(int channel) {
    return channel / 3 * 8 + channel % 3;
}
constexpr int CarrierOffset(int channel) {
    return ModulatorOffset(channel) + 3;
}

} // namespace vorna::opl
