/*
 * Configures the shared YM2151 board for one game, leaving the work at run time to the base
 * classes.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

class CBoardExzisus final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        // With this banking a CT value of 0 or 1 selects bank 1, while 2 and 3 select themselves.
        if (!Build({.imageSize = 0x20000,
                    .roms = {"b23-14.bin"},
                    .banking = kCtZeroIsBank1,
                    .volume = 768,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        Describe({.title = "EXZISUS (c)TAITO 1987", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x24});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardExzisus>;

} // namespace vorna
