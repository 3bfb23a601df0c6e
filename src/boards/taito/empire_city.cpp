#include "boards/taito/taito.h"

namespace vorna {

// Seibu's board: two YM2203 and a 120 Hz interrupt. The samples are not played.
class CBoardEmpireCity final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0xC0, 0xF7), Ram(0xF8, 0xFF)});
        if (!LoadRoms({{"EC_04.ROM", 0}, {"EC_03.ROM", 0x10000}}))
            return false;
        AddIrqTimer(830);
        MapOpn({0xC000, 0xC800}, {.clock = 4'500'000, .volume = 720, .ssgGain = -80});
        Describe({.title = "EMPIRE CITY 1931 (c)TAITO,SEIBU",
                  .cpus = "Z-80",
                  .chips = "YM2203x2 MSM5202",
                  .defaultCommand = 0x04,
                  .highestCommand = 0x7F,
                  .stopCode = 0x02});
        return true;
    }

    // Bit 7 marks the command as new.
    void WriteCommand(int code) override { LatchAndInterrupt(0xF000, code | 0x80, IRQKIND_IRQ); }
};

template BoardMaker MakeBoard<CBoardEmpireCity>;

} // namespace vorna
