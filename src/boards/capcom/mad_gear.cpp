/*
 * Sets up a Z80 with two YM2203 at F000 and F002 and a polled latch at F006, through the base
 * class's Build.
 */
#include "boards/capcom/opn_pair.h"

namespace vorna {

// The MSM6295 is not played.
class CBoardMadGear final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        // The CPU clock stays at the default of 4 MHz and irqPeriod at 0, which makes Build take
        // the interrupt from the chips.
        if (!Build("mg_05.rom", {.clock = 3'579'545, .volume = 736},
                   {.imageSize = 0x60000,
                    .map = {Rom(0x00, 0x7F), Ram(0xD0, 0xD7), Handled(0xF0, 0xFF)},
                    .opn = {0xF000, 0xF002},
                    .latch = 0xF006}))
            return false;
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "MAD GEAR (c)CAPCOM 1989", .cpus = "Z-80", .chips = "YM2203x2 MSM6295", .defaultCommand = 0x01});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardMadGear>;

} // namespace vorna
