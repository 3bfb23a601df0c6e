/*
 * Gives its boards the memory map, sound setup and port decoding they share. A board calls
 * SetUpZ80 and AddSound from its Init; from then on the running program reaches the bank register
 * and the chip through PortRead and PortWrite.
 */
#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 whose ports hold the program's bank register and a YM2203. A command comes with an NMI.
class CBoardKanekoOpn : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;

    struct Memory {
        int imageSize;
        int bankMask;
        int lastRamPage;
    };

    void SetUpZ80(const Memory& memory) {
        // PortWrite applies this mask to keep the bank number in range: with 15, a write of 0x12
        // selects bank 2.
        m_nBankMask = memory.bankMask;
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), memory.imageSize,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xC0, memory.lastRamPage)});
    }

    void AddSound(int volume, int ssgGain) {
        m_pOpn = AddOpn({.clock = 3'000'000, .volume = volume, .ssgGain = ssgGain});
        WireFmIrq(IRQKIND_IRQ);
    }

    int PortRead(int port) override {
        // The Z80 puts a register on the upper half of the port address, so only the low byte
        // counts.
        switch (port &= 0xFF) {
        case 0x02 ... 0x03: return ReadOpn(*m_pOpn, port);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        // The break leads on to the store below, so port 0 reads back the unmasked value.
        case 0x00: SetBank(value & m_nBankMask); break;
        case 0x02 ... 0x03: return WriteFm(*m_pOpn, port, value);
        }
        m_pPorts[port] = value;
    }

private:
    Chips<CFmOPN> m_pOpn;
    int m_nBankMask = 0;
};

} // namespace vorna
