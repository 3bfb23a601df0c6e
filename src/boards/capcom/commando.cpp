/*
 * Sets up a Z80 with two YM2203 at 8000 and 8002 through the base class's Build, which also places
 * the polled latch at 6000.
 */
#include "boards/capcom/opn_pair.h"

namespace vorna {

// The program runs from an interrupt every 4.2 ms.
class CBoardCommando final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        // A period above 0 makes Build add a timer instead of wiring the chips' interrupt. 420
        // ticks for 4.2 ms make a tick 10 microseconds.
        if (!Build("F09_CM02.BIN", {.clock = 1'500'000, .volume = 368, .ssgGain = -40},
                   {.map = {Rom(0x00, 0x3F), Ram(0x40, 0x47), Handled(0x60, 0xFF)},
                    .opn = {0x8000, 0x8002},
                    .latch = 0x6000,
                    .irqPeriod = 420}))
            return false;
        Describe({.title = "COMMANDO(戦場の狼) (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFC});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardCommando>;

} // namespace vorna
