/*
 * Sets up PSYCHIC5 on the shared design with two YM2203, whose interrupt drives the program.
 */
#include "boards/nmk/opn_pair.h"

namespace vorna {

class CBoardPsychic5 final : public CBoardNmkOpnPair {
public:
    using CBoardNmkOpnPair::CBoardNmkOpnPair;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(6'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xE0, 0xE0)});
        if (!LoadRoms({{"p5a", 0}}))
            return false;
        ClearLatchAt(0xE000);
        m_pHost->SetTiming(1, 100);
        AddSound(768, -90);
        // Both chips get the same factor for both timers. As the interrupt comes from these chips,
        // changing it changes the tempo.
        for (CFmOPN& opn : m_pOpn)
            opn.SetTimerSpeed(0.96F, 0.96F);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "PSYCHIC5 (c)NMK / JALECO", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x02});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardPsychic5>;

} // namespace vorna
