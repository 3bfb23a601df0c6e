/*
 * Runs a Z80 sound program with a 16 KB ROM window and a YM2610. WriteCommand filters the codes
 * and passes the rest to port 86 with an IRQ; the port methods serve the chip, the bank latch at
 * 85 and a plain port image for the others.
 */
#include "boards/frame.h"

namespace vorna {

// A prize machine with a YM2610 on ports 0 to 3.
class CBoardHexaPresident final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kAdpcmB = 0x30000;
    static constexpr int kAdpcmA = 0xB0000;

    bool Init() override {
        SetUpCpu(
            m_pHost->AddCpuZ80(4'000'000), 0x430000,
            {Rom(0x00, 0x3F, kProgramRom), Banked(0x40, 0x7F, {.data = kProgramRom, .size = 0x4000}), Ram(0x80, 0x80)});
        // The fill runs to the end of the image and so must come before LoadRoms, or it would wipe
        // the ADPCM-A samples. No ROM is loaded at kAdpcmB, where the silence therefore stays.
        std::ranges::fill(m_pMemory.From(kAdpcmB), kAdpcmSilence);
        if (!LoadRoms({{"ghp_snd.bin", kProgramRom}, {"ghp_voia.bin", kAdpcmA}, {"ghp_voib.bin", kAdpcmA + 0x80000}}))
            return false;
        m_pHost->SetTiming(1, 100);
        m_pOpnb = AddOpnb({.clock = 8'000'000,
                           .adpcmA = kAdpcmA,
                           .adpcmB = kAdpcmB,
                           .volume = 410,
                           .ssgVolume = 410,
                           .adpcmLowPassHz = 13'000});
        Describe({.title = "HEXA PRESIDENT (c)YUVO",
                  .cpus = "Z80",
                  .chips = "YM2610",
                  .defaultCommand = 0x40,
                  .stopCode = 0xFF});
        return true;
    }

    // The codes from 4E to 7F are kept from the sound program.
    void WriteCommand(int code) override {
        if (!InRange(code, 0x4E, 0x7F))
            PortAndInterrupt(0x86, code, IRQKIND_IRQ);
    }

    int PortRead(int port) override {
        port &= 0xFF;
        return port <= 0x03 ? ReadOpnb(*m_pOpnb, port) : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x03: return WriteFmBanks(*m_pOpnb, port, value);
        case 0x85:
            // Bit 7 makes the write count as a bank change: 82 brings ROM bytes 8000 to BFFF into
            // the window, while 02 leaves the bank alone. Both values are kept in the port image.
            if (Bit(value, 7))
                SetBank(value & 3);
            break;
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPNB> m_pOpnb;
};

template BoardMaker MakeBoard<CBoardHexaPresident>;

} // namespace vorna
