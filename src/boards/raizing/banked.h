#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with a banked program, and MSM6295 chips whose samples lie in 64 KB banks. Raizing's later boards add a YM2151
// to it, and NMK's THUNDER DRAGON 2 a YM2203.
class CBoardRaizingBanked : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;

    void SetUpZ80(int imageSize) {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), imageSize,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xC0, 0xDF), Handled(0xE0, 0xFF)});
    }

    Chips<MSM6295Chip> AddOki(const ChipSetup& setup, int ssPin) {
        const Chips<MSM6295Chip> oki = AddMSM6295(setup);
        for (MSM6295Chip& chip : oki) {
            MSM6295_SetBankMode(chip, MSM6295_BANK_64K);
            MSM6295_SetSSPin(chip, ssPin);
        }
        return oki;
    }

    // A byte sets two bank registers, a nibble each.
    static void SelectSampleBanks(MSM6295Chip& oki, int firstRegister, int value) {
        MSM6295_SetBank(oki, firstRegister, Bits(value, 0, 4));
        MSM6295_SetBank(oki, firstRegister + 1, Bits(value, 4, 4));
    }
};

} // namespace vorna
