/*
 * Runs the sound programs of four NTC titles that share one board and differ in ROMs, FM clock and
 * default command. Init maps the YM2151 and the MSM6295 into the memory space, and the base class
 * carries the accesses to them. A command is just a byte at F800.
 */
#include "boards/mapped_fm.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    // One title has a slower clock, and the pitch and the chip's timers follow it.
    int opmClock;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1900, "SX1.ROM",  "SX4.ROM",  4'000'000, 0x02, "スーパーＸ(SUPER X) (c)NTC"},
    {1901, "SD03.ROM", "SD08.ROM", 4'000'000, 0x60, "SADARI (c)NTC 1993"},
    {1902, "PM03.ROM", "PM06.ROM", 4'000'000, 0x60, "PRIMELLA (c)NTC 1994"},
    {1903, "BH01.ROM", "BH04.ROM", 3'579'545, 0x60, "BLUE HAWK (c)NTC 1993"},
};
// clang-format on

} // namespace

// A YM2151, and an MSM6295 that finds its ROM in both halves of its addresses. The program polls the latch.
class CBoardSuperX final : public CBoardMappedOpmOki {
public:
    using CBoardMappedOpmOki::CBoardMappedOpmOki;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0xEF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        // The samples are loaded twice, at 0x10000 and 0x30000, so the chip's address 0x20000
        // finds the same byte as address 0. Without the second copy, phrases in the upper half
        // would not find their data.
        if (!LoadRoms(
                {{title->programRom, 0}, {title->sampleRom, kSampleRom}, {title->sampleRom, kSampleRom + 0x20000}}))
            return false;
        MapOpm(0xF808, {.clock = title->opmClock, .volume = 1433});
        WireFmIrq(IRQKIND_IRQ);
        MapOki(0xF80A, {.clock = 1'300'000, .rom = kSampleRom, .volume = 768, .lowPassHz = 10'000});
        MSM6295_SetSSPin(*m_pOki, 0);
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2151 MSM6295", .defaultCommand = title->defaultCommand});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF800] = code; }
};

template BoardMaker MakeBoard<CBoardSuperX>;

} // namespace vorna
