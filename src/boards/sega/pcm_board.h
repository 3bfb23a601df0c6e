#pragma once

#include "boards/frame.h"

namespace vorna {

// Sega's racing and flying games: a Z80 that sees the SEGA PCM's registers as a page of memory. The samples lie above
// the program, and a command comes on a port, with an NMI.
class CBoardSegaPcm : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kClock = 4'000'000; // of the Z80 and the FM chips
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kCommandPort = 0x40;
    static constexpr int kNoCommand = 0x80; // what the latch of the earliest boards holds at first

    // The bits of a channel's control register that are wired to the sample ROMs.
    enum BankMode { kBankBits4To6 = 0, kBankBits3To7 = 2, kNoBanks = 3, kBankBit4 = 5 };

    struct PcmSetup {
        int bankSize = 0x10000;
        BankMode bankMode = kBankBits4To6;
        int pitchBase = 15'700;
        int volume = 0;
        int lowPassHz = 0;
    };

    void AddPcm(const PcmSetup& setup) {
        m_pPcm = Connect(m_pHost->AddSegaPCM(1, m_pMemory.From(kSampleRom), setup.bankSize, setup.pitchBase),
                         {.volume = setup.volume, .lowPassHz = setup.lowPassHz});
        SEGAPCM_SetBankMode(*m_pPcm, setup.bankMode);
    }

    // On some boards a write reaches the RAM under the registers too, although a read never shows it.
    MemoryRegion PcmRegisters(int page, bool writesReachRam = false) {
        MemoryRegion region = Region(page, page, REGION_BYTE_HANDLER, REGION_BYTE_HANDLER);
        region.byteRead = [this](int reg) { return SEGAPCM_Read(*m_pPcm, reg); };
        region.byteWrite = [this, page, writesReachRam](int reg, int value) {
            SEGAPCM_Write(*m_pPcm, reg, value);
            if (writesReachRam)
                m_pMemory[page * kPageSize + reg] = value;
        };
        return region;
    }

    // The usual memory map.
    void SetUpZ80(int imageSize) {
        SetUpCpu(m_pHost->AddCpuZ80(kClock), imageSize, {Rom(0x00, 0xEF), PcmRegisters(0xF0), Ram(0xF1, 0xFF)});
    }

    // The samples are unsigned, so that an empty socket is silent only with this in it.
    void FillWithSilence(int first, int last) { std::ranges::fill(m_pMemory.Slice(first, last - first + 1), 0x80); }

    void WriteCommand(int code) override { PortAndInterrupt(kCommandPort, code, IRQKIND_NMI); }

private:
    Chips<SegaPcmChip> m_pPcm;
};

} // namespace vorna
