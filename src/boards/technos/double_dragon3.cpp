/*
 * Sets up the board for one game, with two sample chips that each have their own ROM. Init turns
 * down any other board number and loads the three ROMs before it maps the chips. Commands are
 * latched at E000 and announced by NMI.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// A Z80, a YM2151 and two MSM6295. The YM2151's timers raise no interrupt.
class CBoardDoubleDragon3 final : public CBoardMappedOpmOki {
public:
    using CBoardMappedOpmOki::CBoardMappedOpmOki;

private:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kSecondSampleRom = 0x50000;
    static constexpr int kId = 2307;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        // The image holds 0x10000 for the CPU and two sample areas of 0x40000, at 0x10000 and
        // 0x50000.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0xBF), Ram(0xC0, 0xC7), Handled(0xC8, 0xFF)});
        if (!LoadRoms({{"dd3.06", 0}, {"dd3.j7", kSampleRom}, {"dd3.j8", kSecondSampleRom}}))
            return false;
        MapOpm(0xC800, {.clock = 3'579'545, .volume = 1200});
        MapOki({0xD800, 0xE800},
               {.clock = 1'431'818, .rom = {kSampleRom, kSecondSampleRom}, .volume = 3000, .lowPassHz = 8'000});
        // A low SS pin divides the clock by 165, so both chips play about 8,678 samples a second.
        for (MSM6295Chip& oki : m_pOki)
            MSM6295_SetSSPin(oki, 0);
        Describe({.title = "DOUBLE DRAGON3 (c)TECHNOS JAPAN 1990",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295x2",
                  .defaultCommand = 0x01});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE000, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardDoubleDragon3>;

} // namespace vorna
