/*
 * Runs a Z80 with the SEGA PCM's registers at F000 and two YM2203, the first on ports 0 and 1, the
 * second on C0 and C1. A command is only left at F800, with no interrupt.
 */
#include "boards/sega/pcm_board.h"

namespace vorna {

// The memory map of the YM2151 version, with two YM2203 on ports. The sound program polls for commands.
class CBoardEnduroRacerOpnx2 final : public CBoardSegaPcm {
public:
    using CBoardSegaPcm::CBoardSegaPcm;

private:
    bool Init() override {
        SetUpZ80(0x30000);
        // Has to come before LoadRoms, or it would wipe the samples; the program area below 10000
        // is not touched.
        FillWithSilence(kSampleRom, 0x2FFFF);
        if (!LoadRoms({{"enduro.a16", 0}, {"er7681", kSampleRom}, {"er7680", 0x18000}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = kClock, .volume = 736, .ssgGain = -60});
        AddPcm({.bankMode = kNoBanks, .volume = 2160, .lowPassHz = 10'000});
        Describe({.title = "ENDURO RACER (OPNx2.Ver) 1985",
                  .cpus = "Z-80",
                  .chips = "YM2203x2 PCM",
                  .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF800] = code; }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return ReadOpn(m_pOpn[0], port);
        case 0xC0 ... 0xC1: return ReadOpn(m_pOpn[1], port);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(m_pOpn[0], port, value);
        case 0xC0 ... 0xC1: return WriteFm(m_pOpn[1], port, value);
        }
        // Reached only by ports without a chip, as both cases above return. PortRead gives this
        // value back.
        m_pPorts[port] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardEnduroRacerOpnx2>;

} // namespace vorna
