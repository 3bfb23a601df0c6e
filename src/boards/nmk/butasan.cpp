/*
 * Sets up BUTASAN on the shared design with two YM2203, with its latch at E000.
 */
#include "boards/nmk/opn_pair.h"

namespace vorna {

// The interrupt comes every 6.1 ms, whatever the FM timers do.
class CBoardButasan final : public CBoardNmkOpnPair {
public:
    using CBoardNmkOpnPair::CBoardNmkOpnPair;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(6'000'000), 0x20000, {Rom(0x00, 0xBF), Ram(0xC0, 0xC7), Handled(0xE0, 0xE0)});
        if (!LoadRoms({{"buta-01.bin", 0}}))
            return false;
        ClearLatchAt(0xE000);
        m_pHost->SetTiming(1, 100);
        // This timer is the only interrupt source set up here. WireFmIrq is not called, so the
        // pace of the program does not depend on how it sets the chips' timers.
        AddIrqTimer(610);
        AddSound(3072, -90);
        Describe({.title = "ぶたさん (BUTASAN) (c)NMK / JALECO 1987",
                  .cpus = "Z-80B",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x07});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardButasan>;

} // namespace vorna
