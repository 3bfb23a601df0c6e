#include "boards/capcom/twin_opn.h"

namespace vorna {

class CBoardSideArms final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)});
        Decode({.latch = 0xD000, .opn = {0xF000, 0xF002}});
        if (!LoadRoms({{"A_04K.ROM", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 4'000'000, .volume = 256});
        SetSsgGain(-40);
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "SIDE ARMS (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardSideArms>;

} // namespace vorna
