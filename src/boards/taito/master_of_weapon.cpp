/*
 * Runs two titles that share a design but differ in memory map. Init takes the row for the board,
 * lays out the pages from it and leaves the chip, the latch and the start-up command to
 * AddOpnAndLatch.
 */
#include "boards/taito/latch_opn.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    // RAM starts at page 80 and the handled pages follow this one: 0x8F gives RAM at 8000-8FFF and
    // handlers from 9000. The addresses in opn and latch must lie above it.
    int lastRamPage;
    int opn;
    int latch;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {410, "b72-07.rom", 0x8F, 0x9000, 0xA000, "MASTER OF WEAPON (c)TAITO"},
    {411, "b70-09.bin", 0x9F, 0xF000, 0xE000, "FIGHTING HAWK (c)TAITO"},
};
// clang-format on

} // namespace

class CBoardMasterOfWeapon final : public CBoardPortBankedOpn {
public:
    using CBoardPortBankedOpn::CBoardPortBankedOpn;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(
            m_pHost->AddCpuZ80(3'000'000), 0x50000,
            {FixedProgram(), BankedProgram(1), Ram(0x80, title->lastRamPage), Handled(title->lastRamPage + 1, 0xFF)});
        if (!LoadRoms({{title->programRom, kProgramRom}}))
            return false;
        AddOpnAndLatch({.opn = title->opn, .latch = title->latch, .volume = 1536});
        m_pHost->SetTiming(1, 10);
        Describe({.title = title->text, .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x05});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardMasterOfWeapon>;

} // namespace vorna
