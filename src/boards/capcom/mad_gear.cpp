#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203. The program polls the latch. The MSM6295 is not played.
class CBoardMadGear final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x60000, {Rom(0x00, 0x7F), Ram(0xD0, 0xD7), Handled(0xF0, 0xFF)});
        if (!LoadRoms({{"mg_05.rom", 0}}))
            return false;
        MapOpn({0xF000, 0xF002}, {.clock = 3'579'545, .volume = 736});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "MAD GEAR (c)CAPCOM 1989", .cpus = "Z-80", .chips = "YM2203x2 MSM6295", .defaultCommand = 0x01});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF006] = code; }
};

template BoardMaker MakeBoard<CBoardMadGear>;

} // namespace vorna
