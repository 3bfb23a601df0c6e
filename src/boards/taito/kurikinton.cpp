#include "boards/taito/taito.h"

namespace vorna {

// The program runs from a 60 Hz interrupt and finds its commands in RAM that it shares with the main CPU.
class CBoardKurikinton final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0xBF), Ram(0xC0, 0xDF), Handled(0xE0, 0xFF)});
        if (!LoadRoms({{"KK_IC22.ROM", 0}}))
            return false;
        AddIrqTimer(1660);
        MapOpn({0xE800}, {.clock = 3'000'000, .volume = 1024, .ssgGain = -60});
        WireFmIrq(IRQKIND_IRQ);
        QueueStartUp({kEnableSound});
        Describe({.title = "KURIKINTON(功里金団) (c)TAITO", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x35});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xE7F0] = code; }
};

template BoardMaker MakeBoard<CBoardKurikinton>;

} // namespace vorna
