#include "boards/capcom/twin_opn.h"

namespace vorna {

// The program runs from an interrupt every 4.2 ms.
class CBoardCommando final : public CBoardCapcomTwinOpn {
public:
    using CBoardCapcomTwinOpn::CBoardCapcomTwinOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x3F), Ram(0x40, 0x47), Handled(0x60, 0xFF)});
        Decode({.latch = 0x6000, .opn = {0x8000, 0x8002}});
        if (!LoadRoms({{"F09_CM02.BIN", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 1'500'000, .volume = 368});
        SetSsgGain(-40);
        m_pHost->AddPeriodicTimer(420, 0, 0);
        Describe({.title = "COMMANDO(戦場の狼) (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFC});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardCommando>;

} // namespace vorna
