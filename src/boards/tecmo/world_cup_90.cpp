/*
 * Sets up a Z80 board with two FM chips, whose registers the base class handles once they are
 * mapped. The ROM is loaded first, and the FM interrupt is wired after the chips exist. Commands
 * are latched at FC10 and use NMI, which leaves IRQ to the FM timers.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// Played on two YM2203, without samples.
class CBoardWorldCup90 final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000, {Rom(0x00, 0xBF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms({{"IC54_05.BIN", 0}}))
            return false;
        MapOpn({0xF800, 0xF802}, {.clock = 4'000'000, .volume = 3072, .ssgGain = -70});
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "WORLDCUP 90 (c)TECMO",
                  .cpus = "Z-80",
                  .chips = "YM2203x2 MSM5205",
                  .defaultCommand = 0x12,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xFC10, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardWorldCup90>;

} // namespace vorna
