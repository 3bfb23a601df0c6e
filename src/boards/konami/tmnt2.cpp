/*
 * Runs six titles on a Z-80 with a YM2151 and a 053260, whose addresses, volumes and ROMs come
 * from a table. Each title has one quirk, which Init and LoadSamples test for: repeated samples,
 * an event timer or changed FM timer speed. Commands pass through here to clear a byte of memory
 * before the base handles them.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

namespace {

// A title holds just one of these, so a board that needs two would need another way to say so.
enum Quirk { kMirroredSamples, kNmiTimer, kFastOpmTimers };

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    Quirk quirk;
    int opmAddress;
    int pcmBase;
    int opmVolume;
    int pcmVolume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {32, "tmnt2.2f",     "tmnt2.1d",     kMirroredSamples, 0xF800, 0xFA00, 1433, 1075, 0x80, "T.M.N.T.2 Turtles In Time (c)KONAMI"},
    {39, "sr_e01.rom",   "sr_1d.rom",    kMirroredSamples, 0xF800, 0xFA00, 1600, 1200, 0x80, "SUNSET RIDERS (c)KONAMI"},
    {41, "060-3f.bin",   "060e04.bin",   kMirroredSamples, 0xF800, 0xFA00, 1000,  720, 0x80, "出たな!!ツインビー (c)KONAMI"},
    {52, "5f",           "081a03",       kNmiTimer,        0xF800, 0xFC00, 1200,  800, 0x80, "CRIME FIGHTERS 2 (VENDETTA) (c)KONAMI"},
    {62, "thndcrs2.c01", "thndcrs2.b04", kNmiTimer,        0xF800, 0xFC00,  640,  450, 0x80, "THUNDER CROSS 2 (c)KONAMI"},
    {70, "aster5f.bin",  "aster1e.bin",  kFastOpmTimers,   0xFE00, 0xFA00, 3840, 2700, 0xC0, "ASTERIX (c)KONAMI 1992"},
};
// clang-format on

} // namespace

// The YM2151's data register answers at F811 as well.
class CBoardTmnt2 final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(4'000'000, 0x210000);
        if (!LoadRoms({{title->programRom, 0}}) || !LoadSamples(*title))
            return false;
        MapOpm({.address = title->opmAddress, .mirrored = true}, {.clock = 3'579'545, .volume = title->opmVolume});
        // The speed is set on the chip itself, so this has to follow MapOpm.
        if (title->quirk == kFastOpmTimers)
            m_pOpm->SetTimerSpeed(0.96F, 0.96F);
        MapPcm(title->pcmBase, {.clock = 31'400, .rom = kSampleRom, .volume = title->pcmVolume, .lowPassHz = 16'000});
        if (title->quirk == kNmiTimer)
            AddEventTimer(207);
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2151 053260", .defaultCommand = title->defaultCommand});
        return true;
    }

    // A mirrored ROM shows again in the chip's second megabyte, unless it reaches there by itself.
    bool LoadSamples(const Title& title) {
        constexpr int kMegabyte = 0x100000;
        u32 length = 0;
        if (!LoadRom({title.sampleRom, kSampleRom}, length))
            return false;
        // A ROM of exactly 100000 bytes is not longer than a megabyte, so it is loaded a second
        // time, 100000 further on. One of 200000 bytes is left alone, since the second copy would
        // overwrite its upper half. Titles with another quirk stop at the first test.
        return title.quirk != kMirroredSamples || length > kMegabyte ||
               LoadRoms({{title.sampleRom, kSampleRom + kMegabyte}});
    }

    void WriteCommand(int code) override {
        // This comes first, so that the base handles the command with the byte after the 053260's
        // base address already at 0.
        m_pMemory[m_nPcmBase + 1] = 0;
        CBoardOpm053260::WriteCommand(code);
    }
};

template BoardMaker MakeBoard<CBoardTmnt2>;

} // namespace vorna
