#pragma once

#include "boards/frame.h"

namespace vorna {

// Raizing's later boards: a Z80 with a banked program, a YM2151, and MSM6295 chips whose samples lie in 64 KB banks.
class CBoardRaizingBanked : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x90000;

    void SetUpZ80(int imageSize) {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), imageSize,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xC0, 0xDF), Handled(0xE0, 0xFF)});
    }

    Chips<MSM6295Chip> AddOki(int clock, int ssPin, int rom, int volume) {
        const Chips<MSM6295Chip> oki = AddMSM6295({.clock = clock, .rom = rom, .volume = volume, .lowPassHz = 12'000});
        MSM6295_SetBankMode(*oki, MSM6295_BANK_64K);
        MSM6295_SetSSPin(*oki, ssPin);
        return oki;
    }

    // A byte sets two bank registers, a nibble each.
    static void SelectSampleBanks(MSM6295Chip& oki, int firstRegister, int value) {
        MSM6295_SetBank(oki, firstRegister, Bits(value, 0, 4));
        MSM6295_SetBank(oki, firstRegister + 1, Bits(value, 4, 4));
    }

    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
