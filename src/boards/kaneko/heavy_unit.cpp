/*
 * Sets up one board on top of the port-driven YM2203 class: Init fills in its sizes and levels,
 * and a command goes out through port 4 with an NMI.
 */
#include "boards/kaneko/port_opn.h"

namespace vorna {

class CBoardHeavyUnit final : public CBoardKanekoOpn {
public:
    using CBoardKanekoOpn::CBoardKanekoOpn;

private:
    bool Init() override {
        // Sixteen banks of 0x4000 bytes from 0x10000 end at 0x50000, so bankMask and imageSize
        // must change together.
        SetUpZ80({.imageSize = 0x50000, .bankMask = 15, .lastRamPage = 0xC7});
        if (!LoadRoms({{"b73-12.bin", kProgramRom}}))
            return false;
        AddSound(1024, -40);
        Describe(
            {.title = "HEAVY UNIT (c)KANEKO / TAITO 1988", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x15});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x04, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardHeavyUnit>;

} // namespace vorna
