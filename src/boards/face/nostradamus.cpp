/*
 * Runs one program on a Z80 with a YM2610 that the CPU reaches through ports. A command is stored
 * at port 0x80 and announced by NMI, and the program reads it back from the port image, where
 * writes that belong to no chip also land. With a single title, the ROM names and the text stand
 * in Init itself.
 */
#include "boards/frame.h"

namespace vorna {

// A YM2610 that is written at ports 0 to 3 and read at port 4. It has no ADPCM-B ROM.
class CBoardNostradamus final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kAdpcmB = 0x50000;
    static constexpr int kAdpcmA = 0x450000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(8'000'000), 0x850000,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xC0, 0xDF)});
        // The fill goes ahead of LoadRoms so that the ADPCM-A ROM, which lies higher in the image,
        // is laid over the silence and not wiped by it.
        std::ranges::fill(m_pMemory.From(kAdpcmB), kAdpcmSilence);
        if (!LoadRoms({{"nos-ps", kProgramRom}, {"nos-sn00.rom", kAdpcmA}}))
            return false;
        m_pOpnb = AddOpnb({.clock = 8'000'000,
                           .adpcmA = kAdpcmA,
                           .adpcmB = kAdpcmB,
                           .volume = 180,
                           .ssgVolume = 216,
                           .adpcmLowPassHz = 12'000});
        Describe({.title = "NOSTRADAMUS (c)FACE 1993",
                  .cpus = "Z80",
                  .chips = "YM2610",
                  .defaultCommand = 0x11,
                  .stopCode = 0x10});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x80, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        // The Z80 puts a register on the upper half of the port address, so only the low byte
        // counts: 0x1204 is port 0x04.
        port &= 0xFF;
        return port == 0x04 ? m_pOpnb->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x03: return WriteFmBanks(*m_pOpnb, port, value);
        // Four bits give 16 banks of 0x4000 bytes, which run from 0x10000 up to 0x50000, where the
        // ADPCM-B area begins.
        case 0x40: SetBank(value & 0x0F); break;
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPNB> m_pOpnb;
};

template BoardMaker MakeBoard<CBoardNostradamus>;

} // namespace vorna
