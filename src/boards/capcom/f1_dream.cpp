#include "boards/capcom/twin_opn.h"

namespace vorna {

class CBoardF1Dream final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)});
        Decode({.latch = 0xE000, .opn = {0x8000, 0xA000}});
        if (!LoadRoms({{"f1_04.rom", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 3'579'545, .volume = 550});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "F1 DREAM (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x30});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardF1Dream>;

} // namespace vorna
