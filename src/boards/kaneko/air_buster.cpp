/*
 * Extends the shared Z80 and YM2203 board with a sample chip. Port 4 is caught here in both
 * directions, and all other ports go on to the base class. Commands go to port 6 with an NMI.
 */
#include "boards/kaneko/port_opn.h"

namespace vorna {

// Adds an MSM6295 on port 4.
class CBoardAirBuster final : public CBoardKanekoOpn {
public:
    using CBoardKanekoOpn::CBoardKanekoOpn;

private:
    static constexpr int kSampleRom = 0x30000;

    bool Init() override {
        // The image leaves 0x40000 bytes from kSampleRom on, which is the whole 256 KB that an
        // MSM6295 can address.
        SetUpZ80({.imageSize = 0x70000, .bankMask = 7, .lastRamPage = 0xDF});
        if (!LoadRoms({{"pr-21.bin", kProgramRom}, {"pr-200.bin", kSampleRom}}))
            return false;
        AddSound(1400, -80);
        m_pOki = AddMSM6295({.clock = 3'000'000, .rom = kSampleRom, .volume = 2048, .lowPassHz = 10'000});
        MSM6295_SetSSPin(*m_pOki, 0);
        Describe(
            {.title = "AIR BUSTER (c)KANEKO 1990", .cpus = "Z-80", .chips = "YM2203 MSM6295", .defaultCommand = 0x10});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x06, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        // Only the low byte of the port counts, as the Z80 may put a register on the upper half.
        return (port & 0xFF) == 0x04 ? MSM6295_ReadStatus(*m_pOki) : CBoardKanekoOpn::PortRead(port);
    }

    void PortWrite(int port, int value) override {
        (port & 0xFF) == 0x04 ? MSM6295_Write(*m_pOki, value) : CBoardKanekoOpn::PortWrite(port, value);
    }

    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardAirBuster>;

} // namespace vorna
