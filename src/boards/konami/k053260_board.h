#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 and a 053260. The chip's first eight registers are the main CPU's mailbox, and its own follow.
class CBoardK053260 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kSampleRom = 0x10000;

    // The usual map: 60 KB of program, which leaves the RAM and the chips the last 4 KB.
    void SetUpZ80(int clock, int imageSize) {
        SetUpCpu(m_pHost->AddCpuZ80(clock), imageSize, {Rom(0x00, 0xEF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
    }

    void MapPcm(int address, const ChipSetup& setup) {
        m_nPcmBase = address;
        m_pPcm = Connect(m_pHost->AddK053260(1, setup.clock, m_pMemory.From(setup.rom[0])), setup);
    }

    void WriteCommand(int code) override { LatchAndInterrupt(m_nPcmBase, code, IRQKIND_IRQ); }

    int Read(int address) override {
        return IsPcm(address) ? K053260_Read(*m_pPcm, address & 0xFF) : m_pMemory[address];
    }

    // On the boards where the sound program asks for its NMI, it comes a millisecond after a write here.
    void MapNmiRequest(int address) {
        m_nNmiRequest = address;
        m_nNmiTimer = m_pHost->AddOneShotTimer(kNmiTimerId, kNoCpu);
    }

    // The image keeps a copy of what goes to the chip.
    void Write(int address, int value) override {
        if (address == m_nNmiRequest)
            m_pHost->ArmOneShotTimer(m_nNmiTimer, kNmiDelay);
        if (IsPcm(address))
            K053260_Write(*m_pPcm, address & 0xFF, value);
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_NMI); }

    bool IsPcm(int address) const { return InRange(address - m_nPcmBase, 0x08, 0x2F); }

    int m_nPcmBase = 0;
    Chips<K053260Chip> m_pPcm;

private:
    static constexpr int kNmiTimerId = 153;
    static constexpr int kNmiDelay = 100;

    int m_nNmiRequest = -1;
    int m_nNmiTimer = 0;
};

// The same with a YM2151.
class CBoardOpm053260 : public CBoardK053260 {
public:
    using CBoardK053260::CBoardK053260;

protected:
    struct OpmDecoding {
        int address = 0xF800;
        int data = 0xF801;        // and the status
        bool mirrored = false;    // the data register answers 0x10 higher as well
        bool storesWrites = true; // the image keeps a copy of what goes to the chip
    };

    void MapOpm(OpmDecoding decoding, const ChipSetup& setup) {
        m_decoding = decoding;
        m_pOpm = AddOpm(setup);
    }

    int Read(int address) override { return IsOpmData(address) ? m_pOpm->ReadStatus() : CBoardK053260::Read(address); }

    void Write(int address, int value) override {
        if (address == m_decoding.address)
            m_pOpm->WriteAddress(value);
        else if (IsOpmData(address))
            m_pOpm->WriteData(value);
        else
            return CBoardK053260::Write(address, value);
        if (m_decoding.storesWrites)
            m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;

private:
    bool IsOpmData(int address) const {
        return address == m_decoding.data || (m_decoding.mirrored && address == m_decoding.data + 0x10);
    }

    OpmDecoding m_decoding;
};

} // namespace vorna
