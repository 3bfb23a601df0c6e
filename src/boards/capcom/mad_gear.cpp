#include "boards/capcom/twin_opn.h"

namespace vorna {

// The MSM6295 is not played.
class CBoardMadGear final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x60000, {Rom(0x00, 0x7F), Ram(0xD0, 0xD7), Handled(0xF0, 0xFF)});
        Decode({.latch = 0xF006, .opn = {0xF000, 0xF002}});
        if (!LoadRoms({{"mg_05.rom", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 3'579'545, .volume = 736});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "MAD GEAR (c)CAPCOM 1989", .cpus = "Z-80", .chips = "YM2203x2 MSM6295", .defaultCommand = 0x01});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardMadGear>;

} // namespace vorna
