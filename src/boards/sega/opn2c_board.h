/*
 * Gives boards a Z80, one or two YM3438 and, in the second class, an RF5C68. The set-up helpers
 * are for a board's Init, and commands arrive on port C0 with an NMI. The second class tries its
 * own chips first on each access, then falls back on the first class for ports and on plain memory
 * for addresses.
 */
#pragma once

#include "boards/frame.h"

namespace vorna {

// A Z80 with a window onto all its ROMs at A000, and a YM3438 on ports 80 to 83.
class CBoardOpn2c : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kCommandPort = 0xC0;

    // The fixed part shows the first A000 bytes from kProgramRom, and the window 2000 more. Bank 5
    // starts at 10000 + 5 * 2000 = 1A000, right after the fixed part.
    void SetUpZ80(int clock, int imageSize, int bank = 0) {
        SetUpCpu(m_pHost->AddCpuZ80(clock), imageSize,
                 {Rom(0x00, 0x9F, kProgramRom), Banked(0xA0, 0xBF, {.data = kProgramRom, .size = 0x2000, .bank = bank}),
                  Handled(0xC0, 0xDF), Ram(0xE0, 0xFF)});
    }

    void AddOpn2c(int count, int volume) {
        m_pOpn2c = Connect(m_pHost->AddYM3438(count, 8'000'000, 0), {.volume = volume});
    }

    void WriteCommand(int code) override { PortAndInterrupt(kCommandPort, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        port &= 0xFF;
        return port == 0x80 ? m_pOpn2c->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x80 ... 0x83: return WriteFmBanks(*m_pOpn2c, port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN2C> m_pOpn2c;
};

// A second YM3438 on ports 90 to 93, and an RF5C68 into whose RAM the sound program copies the samples.
class CBoardOpn2cRf5c68 : public CBoardOpn2c {
public:
    using CBoardOpn2c::CBoardOpn2c;

protected:
    static constexpr const char* kChips = "YM3438x2 RF5C68";
    static constexpr int kSampleRom = 0x90000;
    static constexpr int kBankPort = 0xA0;

    void AddSound(int fmVolume, const ChipSetup& pcm) {
        // Two chips are needed, because the port handlers below index the second one.
        AddOpn2c(2, fmVolume);
        m_pPcm = Connect(m_pHost->AddRF5C68(1, pcm.clock), pcm);
    }

    int Read(int address) override {
        switch (address) {
        // Comes from the chip's own RAM; the copy that Write leaves in m_pMemory is not used here.
        case 0xD000 ... 0xDFFF: return RF5C68_ReadRam(*m_pPcm, address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xC000 ... 0xC008: RF5C68_WriteReg(*m_pPcm, address & 0xF, value); break;
        case 0xD000 ... 0xDFFF: RF5C68_WriteRam(*m_pPcm, address, value); break;
        }
        // Reached after chip writes too, so a register at C000 to C008 reads back as last written.
        m_pMemory[address] = value;
    }

    int PortRead(int port) override {
        return (port & 0xFF) == 0x90 ? m_pOpn2c[1].ReadStatus() : CBoardOpn2c::PortRead(port);
    }

    void PortWrite(int port, int value) override {
        switch (port & 0xFF) {
        case 0x90 ... 0x93: return WriteFmBanks(m_pOpn2c[1], port, value);
        default: return CBoardOpn2c::PortWrite(port, value);
        }
    }

private:
    Chips<RF5C68Chip> m_pPcm;
};

} // namespace vorna
