#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203. The program polls the latch.
class CBoardSideArms final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)});
        if (!LoadRoms({{"A_04K.ROM", 0}}))
            return false;
        MapOpn({0xF000, 0xF002}, {.clock = 4'000'000, .volume = 256, .ssgGain = -40});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "SIDE ARMS (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xD000] = code; }
};

template BoardMaker MakeBoard<CBoardSideArms>;

} // namespace vorna
