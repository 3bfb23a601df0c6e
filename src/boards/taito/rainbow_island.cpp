/*
 * Sets up a single YM2151 title by giving Build its ROM, banking and volume; the base class
 * handles everything that happens afterwards.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

class CBoardRainbowIsland final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        // Names one ROM only, with no sample ROM beside the program.
        if (!Build({.imageSize = 0x20000,
                    .roms = {"b22-14"},
                    .banking = kCtZeroIsBank1,
                    .volume = 768,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        Describe({.title = "RAIBOW ISLAND (c)TAITO 1987", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x03});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardRainbowIsland>;

} // namespace vorna
