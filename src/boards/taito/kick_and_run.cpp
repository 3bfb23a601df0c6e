#include "boards/taito/taito.h"

namespace vorna {

// The program runs from a 60 Hz interrupt and finds its commands in RAM that it shares with the main CPU.
class CBoardKickAndRun final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0xBF), Handled(0xC0, 0xFF)});
        if (!LoadRoms({{"a87-06.bin", 0}}))
            return false;
        AddIrqTimer(1666);
        MapOpn({0xC000}, {.clock = 3'000'000, .volume = 1200, .ssgGain = -80});
        WireFmIrq(IRQKIND_IRQ);
        QueueStartUp({kEnableSound});
        Describe({.title = "KICK&RUN (c)TAITO 1987", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x05});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xA700] = code; }
};

template BoardMaker MakeBoard<CBoardKickAndRun>;

} // namespace vorna
