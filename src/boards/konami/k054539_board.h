#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with its program in banks of 16 KB, a 054539 at E000 and a mailbox of two bytes at F002.
class CBoardK054539 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;

    // With `romWrites` REGION_BOARD, writes to the fixed half of the program reach Write.
    void SetUpZ80(int clock, int imageSize, RegionKind romWrites = REGION_ROM) {
        SetUpCpu(m_pHost->AddCpuZ80(clock), imageSize,
                 {Region(0x00, 0x7F, REGION_ROM, romWrites, kProgramRom),
                  Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000}), Ram(0xC0, 0xDF), Handled(0xE0, 0xFF)});
    }

    void AddPcm(const ChipSetup& setup) {
        m_pPcm = Connect(m_pHost->AddK054539(setup.count, 48'000, SampleRomsOf(setup)), setup);
    }

    void Post(int first, int second) {
        m_pMemory[0xF003] = second;
        LatchAndInterrupt(0xF002, first, IRQKIND_IRQ);
    }

    void WriteCommand(int code) override { Post(code, 0); }

    int Read(int address) override {
        return InRange(address, 0xE000, 0xE22F) ? K054539_Read(*m_pPcm, address & 0x3FF) : m_pMemory[address];
    }

    // The image keeps a copy of what goes to the 054539.
    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE22F: K054539_Write(*m_pPcm, address & 0x3FF, value); break;
        case 0xF800: return SetBank(value & 0x0F);
        }
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_NMI); }

    Chips<K054539Chip> m_pPcm;
};

// The same with a YM2151, whose data and status register is at EC01.
class CBoardOpm054539 : public CBoardK054539 {
public:
    using CBoardK054539::CBoardK054539;

protected:
    void MapOpm(int addressRegister, int volume) {
        m_nOpmAddress = addressRegister;
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = volume});
    }

    int Read(int address) override { return address == 0xEC01 ? m_pOpm->ReadStatus() : CBoardK054539::Read(address); }

    void Write(int address, int value) override {
        if (address == m_nOpmAddress)
            m_pOpm->WriteAddress(value);
        else if (address == 0xEC01)
            m_pOpm->WriteData(value);
        else
            CBoardK054539::Write(address, value);
    }

    Chips<CFmOPM> m_pOpm;

private:
    int m_nOpmAddress = 0;
};

// The earliest of them: the bank register has eight bits and reads back, and the mailbox's second byte is 1.
class CBoardEarly054539 : public CBoardOpm054539 {
public:
    using CBoardOpm054539::CBoardOpm054539;

private:
    void WriteCommand(int code) override { Post(code, 1); }

    void Write(int address, int value) override {
        if (address != 0xF800)
            return CBoardOpm054539::Write(address, value);
        m_pMemory[address] = value;
        SetBank(m_pMemory[address]);
    }
};

} // namespace vorna
