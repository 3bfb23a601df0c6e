/*
 * Configures the shared YM2151 board for one game, with the base classes doing the work at run
 * time.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

class CBoardCadash final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        // A command raises no interrupt here, so the program has to poll. The two unused ROM names
        // stay null.
        if (!Build({.imageSize = 0x20000,
                    .roms = {"c21-08.bin"},
                    .banking = kCtIsBank,
                    .volume = 4096,
                    .latchInterrupt = IRQKIND_NONE}))
            return false;
        Describe({.title = "CADASH (c)TAITO 1989", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x03});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardCadash>;

} // namespace vorna
