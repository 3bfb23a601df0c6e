/*
 * Configures the shared YM2151 board for one game and describes it; the base classes handle
 * commands, registers and bank switching.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

// The MSM5205 is not played.
class CBoardAsuka final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        // The second ROM holds the samples and loads 64 KB after the program. If loading fails,
        // Init stops before Describe.
        if (!Build({.imageSize = 0x30000,
                    .roms = {"IC27-11.BIN", "IC24-10.BIN"},
                    .banking = kCtIsBank,
                    .volume = 1024,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        Describe({.title = "ASUKA&ASUKA(飛鳥&飛鳥) (c)TAITO 1988",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM5205",
                  .defaultCommand = 0x04});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardAsuka>;

} // namespace vorna
