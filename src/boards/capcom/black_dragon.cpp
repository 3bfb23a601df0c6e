#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203. Unlike on Capcom's other boards of the time, the command comes with an NMI.
class CBoardBlackDragon final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0xA0, 0xFF), Ram(0xC0, 0xC7)});
        if (!LoadRoms({{"BLKDRGON.1L", 0}}))
            return false;
        MapOpn({0xE000, 0xE002}, {.clock = 3'579'545, .volume = 368, .ssgGain = -60});
        m_pOpn[0].SetTimerSpeed(0.96F, 0.96F);
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "BLACK DRAGON (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xC800, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardBlackDragon>;

} // namespace vorna
