#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with the latch at D000 and two 007232, which have 512 KB of samples each and share a bank register.
class CBoardDual007232 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kSecondSampleRom = 0x90000;

    void SetUpZ80(int clock) {
        SetUpCpu(m_pHost->AddCpuZ80(clock), 0x110000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
    }

    void AddPcm() {
        m_pPcm = AddK007232({.count = 2,
                             .clock = 15'700,
                             .rom = {kSampleRom, kSecondSampleRom},
                             .layout = 0x10,
                             .volume = 180,
                             .lowPassHz = 12'000});
    }

    void SelectSampleBanks(int value) {
        K007232_SetBanks(m_pPcm[0], value);
        K007232_SetBanks(m_pPcm[1], value >> 4);
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xD000, code, IRQKIND_IRQ); }

    Chips<K007232Chip> m_pPcm;
};

} // namespace vorna
