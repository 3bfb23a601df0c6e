/*
 * Runs two games on one board, with ROMs, volumes and default command taken from a table row. Init
 * fails if the board number has no row or a ROM does not load. The base class handles the chips'
 * registers once they are mapped, so the one override besides Init delivers commands, by NMI,
 * while the YM2151 uses IRQ.
 */
#include "boards/mapped_fm.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int defaultCommand;
    int fmVolume;
    int okiVolume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {583, "FSTARF07.ROM", "FSTARF08.ROM", 0x6F, 768,  900,  "FINAL STARFORCE (c)TECMO"},
    {593, "GINKUN07.ROM", "GINKUN08.ROM", 0x01, 1382, 1458, "がんばれギン君(GANBARE GINKUN) (c)TECMO"},
};
// clang-format on

} // namespace

// A YM2151 and an MSM6295.
class CBoardFinalStarforce final : public CBoardMappedOpmOki {
public:
    using CBoardMappedOpmOki::CBoardMappedOpmOki;

private:
    static constexpr int kSampleRom = 0x10000;
    // Serves both as the start-up command and as the stop code given to Describe.
    static constexpr int kStop = 0xFF;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x30000, {Rom(0x00, 0xEF), Ram(0xF0, 0xFB), Handled(0xFC, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        MapOpm(0xFC04, {.clock = 4'000'000, .volume = title->fmVolume});
        WireFmIrq(IRQKIND_IRQ);
        MapOki(0xFC00, {.clock = 1'280'000, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 4'000});
        // With the SS pin low the clock is divided by 165: 1,280,000 / 165 is about 7,758 samples
        // a second.
        MSM6295_SetSSPin(*m_pOki, 0);
        QueueStartUp({kStop, kStop});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = kStop});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xFC08, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardFinalStarforce>;

} // namespace vorna
