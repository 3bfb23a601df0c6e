#include "boards/data_east/opl_opn.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1200, "DARW_08.ROM", 0x20, "DARWIN4078 (c)DATA EAST"},
    {1201, "BRKTHRU.5",   0x15, "強行突破 (BREAK THRU) (c)DATA EAST"},
};
// clang-format on

} // namespace

// A 6809 takes the place of the 6502.
class CBoardDarwin4078 final : public CBoardDataEastFm {
public:
    using CBoardDataEastFm::CBoardDataEastFm;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuM6809(1'500'000), 0x10000,
                 {Ram(0x00, 0x1F), Handled(0x20, 0x20), Ram(0x40, 0x40), Handled(0x60, 0x60), Rom(0x80, 0xFF)});
        Decode({.latch = 0x4000, .opl = 0x2000, .opn = 0x6000});
        if (!LoadRoms({{title->programRom, 0x8000}}))
            return false;
        m_pHost->SetTiming(1, 10);
        AddSound({.oplType = kYM3526, .oplVolume = 200, .opnVolume = 1024, .ssgGain = -60});
        WireFmIrq(IRQKIND_IRQ);
        Describe(
            {.title = title->text, .cpus = "6809", .chips = "YM2203 YM3526", .defaultCommand = title->defaultCommand});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardDarwin4078>;

} // namespace vorna
