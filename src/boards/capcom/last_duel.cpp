/*
 * Sets up a Z80 with two YM2203 at E800 and F000 and a polled latch at F800, through the base
 * class's Build.
 */
#include "boards/capcom/opn_pair.h"

namespace vorna {

class CBoardLastDuel final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        // No irqPeriod is given, so it stays 0 and Build wires the chips' interrupt. The ROM range
        // covers 40 KB, up to 9FFF.
        if (!Build("ld-02.rom", {.clock = 3'579'545, .volume = 1000},
                   {.cpuClock = 3'580'000,
                    .map = {Rom(0x00, 0x9F), Ram(0xE0, 0xE7), Handled(0xE8, 0xFF)},
                    .opn = {0xE800, 0xF000},
                    .latch = 0xF800}))
            return false;
        m_pHost->SetTiming(1, 100);
        Describe({.title = "LAST DUEL (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFE});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardLastDuel>;

} // namespace vorna
