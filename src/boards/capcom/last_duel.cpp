#include "boards/capcom/twin_opn.h"

namespace vorna {

class CBoardLastDuel final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x20000, {Rom(0x00, 0x9F), Ram(0xE0, 0xE7), Handled(0xE8, 0xFF)});
        Decode({.latch = 0xF800, .opn = {0xE800, 0xF000}});
        if (!LoadRoms({{"ld-02.rom", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 3'579'545, .volume = 1000});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "LAST DUEL (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFE});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardLastDuel>;

} // namespace vorna
