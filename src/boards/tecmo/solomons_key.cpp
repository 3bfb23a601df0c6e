/*
 * Sets up one game on the board with three PSGs. Build supplies the CPU, program and chips, and
 * this class adds a timer on IRQ and commands on NMI, so neither needs a vector.
 */
#include "boards/tecmo/tehkan_three_psg.h"

namespace vorna {

class CBoardSolomonsKey final : public CBoardTehkanThreePsg {
public:
    using CBoardTehkanThreePsg::CBoardTehkanThreePsg;

private:
    bool Init() override {
        if (!Build("SLMN_01.BIN", 190))
            return false;
        AddIrqTimer(830);
        Describe({.title = "ソロモンの鍵 (c)TECMO",
                  .cpus = "Z-80",
                  .chips = "YM2149x3",
                  .defaultCommand = 0x11,
                  .highestCommand = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(kLatch, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardSolomonsKey>;

} // namespace vorna
