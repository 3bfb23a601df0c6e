#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203. The program polls the latch.
class CBoardLastDuel final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x20000, {Rom(0x00, 0x9F), Ram(0xE0, 0xE7), Handled(0xE8, 0xFF)});
        if (!LoadRoms({{"ld-02.rom", 0}}))
            return false;
        MapOpn({0xE800, 0xF000}, {.clock = 3'579'545, .volume = 1000});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "LAST DUEL (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF800] = code; }
};

template BoardMaker MakeBoard<CBoardLastDuel>;

} // namespace vorna
