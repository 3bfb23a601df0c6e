/*
 * Runs six games on one sound board, with their ROMs, volumes and default commands taken from a
 * table row. Init finds the row by board number, loads program and samples into a single memory
 * image, and then maps the two sound chips. The samples lie above the Z80's 64K, where the chip
 * reaches them and the program does not. Commands arrive by NMI and the YM2151 interrupts by IRQ,
 * so the two do not share an input.
 */
#include "boards/mapped_fm.h"

namespace vorna {

namespace {

constexpr int kCombatribes = 2308;

struct Title {
    int id;
    int opmVolume;
    int okiVolume;
    int defaultCommand;
    const char* text;
    const char* programRom;
    int sampleRomSize;
    std::array<const char*, 4> sampleRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {2304, 10000, 5000, 1, "CHINA GATE (西遊降魔録) (c)TECHNOS JAPAN 1988",
     "cgate40.bin",  0x20000, {"cgate53.bin", "cgate52.bin"}},
    {2306, 10240, 1280, 1, "DOUBLE DRAGON2 (c)TECHNOS JAPAN 1988",
     "26ad-0.bin",   0x20000, {"26j6-0.bin", "26j7-0.bin"}},
    {2308, 1500,  900,  1, "COMBATRIBES (c)TECHNOS JAPAN 1990",
     "ct_ep4.rom",   0x40000, {"ct_mr8.rom"}},
    {2309, 2100,  2000, 1, "WWF SUPER STARS (c)TECHNOS JAPAN 1989",
     "wwfs01.bin",   0x10000, {"wwfs02.bin", "wwfs04.bin", "wwfs03.bin", "wwfs05.bin"}},
    {2310, 2560,  960,  1, "BLOCK OUT (c)TECHNOS JAPAN 1989",
     "bo29e3-0.bin", 0x20000, {"bo29e2-0.bin"}},
    {2311, 1000,  2000, 2, "V'BALL (c)TECHNOS JAPAN 1988",
     "vball.47",     0x10000, {"vball.78a", "vball.78b"}},
};
// clang-format on

} // namespace

// A Z80, a YM2151 and an MSM6295.
class CBoardDoubleDragon2 final : public CBoardMappedOpmOki {
public:
    using CBoardMappedOpmOki::CBoardMappedOpmOki;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // The image is 0x10000 for the CPU plus 0x40000 for samples. One ROM of 0x40000, two of
        // 0x20000 or four of 0x10000 fill that exactly, so a row with more needs a larger image.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}}) || !LoadRomRun(title->sampleRoms, kSampleRom, title->sampleRomSize))
            return false;
        // This has to follow the loading, because it decides by looking at the loaded bytes.
        if (title->id == kCombatribes)
            RepairSwappedDump();
        MapOpm(0x8800, {.clock = 3'579'545, .volume = title->opmVolume});
        WireFmIrq(IRQKIND_IRQ);
        MapOki(0x9800, {.clock = 1'789'772, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 4'000});
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2151 MSM6295", .defaultCommand = title->defaultCommand});
        return true;
    }

    // The sample ROM begins with the game's name. Some dumps have its halves the wrong way round.
    void RepairSwappedDump() {
        constexpr int kHalf = 0x20000;
        constexpr std::string_view kSignature = "comb";
        // The upper half starts at 0x10000 + 0x20000 = 0x30000 in the image. If the name is found
        // there, the halves trade places. If it is not, the ROM stays as loaded.
        const std::span<u8> upper = m_pMemory.Slice(kSampleRom + kHalf, kHalf);
        if (std::ranges::equal(upper.first(kSignature.size()), kSignature))
            std::ranges::swap_ranges(m_pMemory.Slice(kSampleRom, kHalf), upper);
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardDoubleDragon2>;

} // namespace vorna
