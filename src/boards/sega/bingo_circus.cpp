/*
 * Runs a single game on a Z80 with its program at 0000 and RAM from F800, and a YM2151 on ports 0
 * and 1. A command is put on port C0 and announced by an NMI, with no copy in memory.
 */
#include "boards/sega/system16.h"

namespace vorna {

class CBoardBingoCircus final : public CBoardSystem16 {
public:
    using CBoardSystem16::CBoardSystem16;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x50000, {Rom(0x00, 0x7F), Ram(0xF8, 0xFF)});
        if (!LoadRoms({{"12639.epr", 0}}))
            return false;
        m_pOpm = AddOpm({.clock = kClock, .volume = 1600});
        Describe({.title = "BINGO CIRCUS (c)SEGA",
                  .cpus = "Z-80",
                  .chips = "YM2151 uPD7751",
                  .defaultCommand = 0x81,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(kCommandPort, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardBingoCircus>;

} // namespace vorna
