/*
 * Sets up VALTRIC on the shared design with two YM2203, whose interrupt drives the program.
 * Everything from 8000 up is RAM, the latch at C000 included, which is cleared once the ROM is in.
 */
#include "boards/nmk/opn_pair.h"

namespace vorna {

class CBoardValtric final : public CBoardNmkOpnPair {
public:
    using CBoardNmkOpnPair::CBoardNmkOpnPair;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(6'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0xFF)});
        if (!LoadRoms({{"val.dat", 0}}))
            return false;
        ClearLatchAt(0xC000);
        m_pHost->SetTiming(1, 100);
        AddSound(768, -90);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "VALTRIC (c)NMK / JALECO", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x01});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardValtric>;

} // namespace vorna
