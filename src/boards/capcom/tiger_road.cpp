#include "boards/capcom/twin_opn.h"

namespace vorna {

class CBoardTigerRoad final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)});
        Decode({.latch = 0xE000, .opn = {0x8000, 0xA000}});
        if (!LoadRoms({{"tru05.bin", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 3'580'000, .volume = 368});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "TIGER ROAD(虎への道) (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x30});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardTigerRoad>;

} // namespace vorna
