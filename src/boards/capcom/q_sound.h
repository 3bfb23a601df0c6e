#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with a banked program drives the Q-Sound chip, from an interrupt every 4 ms.
class CBoardCapcomQSound : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kProgramRomSize = 0x20000;
    static constexpr int kSampleRom = 0x110000;

    // The RAM from C000 is shared with the main CPU. The board decodes what follows it, up to DFFF.
    void SetUpZ80(int lastSharedPage) {
        SetUpCpu(m_pHost->AddCpuZ80(8'000'000), 0x910000,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom + 0x8000, .size = 0x4000}),
                  Ram(0xC0, lastSharedPage), Handled(lastSharedPage + 1, 0xDF), Ram(0xE0, 0xFF)});
        m_pHost->SetTiming(1, 100);
        AddEventTimer(400);
    }

    void AddQSound(int volume) {
        m_pQSound = Connect(m_pHost->AddQSound(1, 4'000'000, m_pMemory.From(kSampleRom)),
                            {.volume = volume, .lowPassHz = 12'000});
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_IRQ); }

    int Read(int address) override { return address == 0xD007 ? QSOUND_ReadStatus(*m_pQSound) : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0xD000: QSOUND_WriteDataHigh(*m_pQSound, value); break;
        case 0xD001: QSOUND_WriteDataLow(*m_pQSound, value); break;
        case 0xD002: QSOUND_WriteReg(*m_pQSound, value); break;
        case 0xD003: SetBank(value & 0xF); break;
        }
        m_pMemory[address] = value;
    }

private:
    Chips<QSoundChip> m_pQSound;
};

} // namespace vorna
