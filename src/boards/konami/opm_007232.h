#pragma once

#include "boards/frame.h"

namespace vorna {

// Konami's boards of the late eighties: a Z80, a YM2151 and one or two 007232, whose samples lie above the program.
class CBoardOpm007232 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kPcmClock = 15'700;

    Chips<CFmOPM> m_pOpm;
    Chips<K007232Chip> m_pPcm;
};

// The YM2151's two CT output lines double as the sample bank select.
class CBoardCtBanked007232 : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

protected:
    void WriteCommand(int code) override { LatchAndInterrupt(0xC000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xA001: return m_pOpm->ReadStatus();
        case 0xE000 ... 0xE00D: return K007232_ReadReg(*m_pPcm, address & 0xF);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xA000 ... 0xA001: return WriteFm(*m_pOpm, address, value);
        case 0xE000 ... 0xE00D: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        }
        m_pMemory[address] = value;
    }

    int ChipEvent(int, const Event& event) override {
        if (event.code == CHIP_EVENT_FM_PORT) {
            K007232_SetBank(*m_pPcm, 0, Bit(event.value, 1));
            K007232_SetBank(*m_pPcm, 1, Bit(event.value, 0));
        }
        return 0;
    }
};

// The most common decoding: the latch at A000, the 007232 at B000 and the YM2151 at C000.
class CBoardPlain007232 : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

protected:
    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xB000 ... 0xB00D: return K007232_ReadReg(*m_pPcm, address & 0xF);
        case 0xC001: return m_pOpm->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xB000 ... 0xB00D: K007232_WriteReg(*m_pPcm, address & 0xF, value); break;
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpm, address, value);
        case 0xF000: K007232_SetBanks(*m_pPcm, value); break;
        }
        m_pMemory[address] = value;
    }
};

} // namespace vorna
