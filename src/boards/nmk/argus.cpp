/*
 * Sets up ARGUS on the shared design with two YM2203, which brings the command and port handling.
 * The latch at C000 is cleared only after the ROM is loaded, or the load could fill it again.
 */
#include "boards/nmk/opn_pair.h"

namespace vorna {

class CBoardArgus final : public CBoardNmkOpnPair {
public:
    using CBoardNmkOpnPair::CBoardNmkOpnPair;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Ram(0xC0, 0xC0)});
        if (!LoadRoms({{"argus_01.rom", 0}}))
            return false;
        ClearLatchAt(0xC000);
        AddSound(512, -80);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "ARGUS (c)NMK / JALECO", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x0B});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardArgus>;

} // namespace vorna
