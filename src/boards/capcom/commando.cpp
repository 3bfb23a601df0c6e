#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203. The program runs from an interrupt every 4.2 ms, and polls the latch.
class CBoardCommando final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x3F), Ram(0x40, 0x47), Handled(0x60, 0xFF)});
        if (!LoadRoms({{"F09_CM02.BIN", 0}}))
            return false;
        MapOpn({0x8000, 0x8002}, {.clock = 1'500'000, .volume = 368, .ssgGain = -40});
        AddIrqTimer(420);
        Describe({.title = "COMMANDO(戦場の狼) (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0xFC});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0x6000] = code; }
};

template BoardMaker MakeBoard<CBoardCommando>;

} // namespace vorna
