/*
 * Sets up a single YM2151 title through Build, with a program ROM and a second ROM; running it is
 * left to the base class.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

// The MSM5205 is not played.
class CBoardRastanSaga final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        // Init gives up here if Build fails, so a title is described only once it is loaded.
        if (!Build({.imageSize = 0x30000,
                    .roms = {"IC49_19.BIN", "IC76_20.BIN"},
                    .banking = kCtZeroIsBank1,
                    .volume = 1024,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        Describe({.title = "RASTAN SAGA (c)TAITO", .cpus = "Z-80", .chips = "YM2151 MSM5205", .defaultCommand = 0x19});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardRastanSaga>;

} // namespace vorna
