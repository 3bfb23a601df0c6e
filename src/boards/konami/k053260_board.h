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

    void Write(int address, int value) override {
        if (IsPcm(address))
            return K053260_Write(*m_pPcm, address & 0xFF, value);
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_NMI); }

    int m_nPcmBase = 0;

private:
    bool IsPcm(int address) const { return InRange(address - m_nPcmBase, 0x08, 0x2F); }

    Chips<K053260Chip> m_pPcm;
};

// The same with a YM2151.
class CBoardOpm053260 : public CBoardK053260 {
public:
    using CBoardK053260::CBoardK053260;

protected:
    struct OpmDecoding {
        int address = 0xF800;
        int data = 0xF801; // and the status
        bool addressReadsBack = true;
    };

    void MapOpm(OpmDecoding decoding, const ChipSetup& setup) {
        m_decoding = decoding;
        m_pOpm = AddOpm(setup);
    }

    int Read(int address) override {
        return address == m_decoding.data ? m_pOpm->ReadStatus() : CBoardK053260::Read(address);
    }

    void Write(int address, int value) override {
        if (address == m_decoding.data)
            return m_pOpm->WriteData(value);
        if (address == m_decoding.address) {
            m_pOpm->WriteAddress(value);
            if (!m_decoding.addressReadsBack)
                return;
        }
        CBoardK053260::Write(address, value);
    }

    Chips<CFmOPM> m_pOpm;

private:
    OpmDecoding m_decoding;
};

} // namespace vorna
