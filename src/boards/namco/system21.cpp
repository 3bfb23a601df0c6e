/*
 * Runs the sound programs of System 21 games, for which the shared 6809, YM2151 and C140 board
 * needs only a table and a setup. Init lays out memory, loads the ROMs, and then sets the mailbox
 * and the sound chips from the title's row. Commands, bank switching and the timer's FIRQ are all
 * left to the base classes.
 */
#include "boards/namco/opm_c140.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int bankMode; // of the C140
    int defaultCommand;
    int stopCode;
    int mailbox;
    int volume;
    const char* text;
    const char* programRom;
    std::array<const char*, 4> voiceRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {1400, 1, 0x04, 0xFF, 0x7100, 1500, "WINNING RUN (c)namco 1988",
     "wr1-snd0.bin", {"wr1-voi0.bin", "wr1-voi1.bin", "wr1-voi2.bin", "wr1-voi3.bin"}},
    {1401, 2, 0x10, 0x00, 0x7100, 1584, "WINNING RUN 鈴鹿GP (SUZUKA GP) (c)namco 1989",
     "wrt-snd0.bin", {nullptr, "wrt-voi1.bin", nullptr, "wrt-voi3.bin"}},
    {1402, 2, 0x10, 0x00, 0x7100, 2200, "WINNING RUN'91 (c)namco 1991",
     "r911snd0.rom", {nullptr, "r911voi1.rom", nullptr, "r911voi3.rom"}},
    {1403, 2, 0x20, 0x00, 0x7100, 3900, "AIR COMBAT (c)namco 1993",
     "AC1_SND0.ROM", {"AC1_VOI0.ROM", "AC1_VOI1.ROM", "AC1_VOI2.ROM", "AC1_VOI3.ROM"}},
    {1404, 1, 0x03, 0xFF, 0x7110, 4000, "CYBERSLED (c)namco 1993",
     "cy1_snd0.rom", {"cy1_voi0.rom", "cy1_voi1.rom", "cy1_voi2.rom", "cy1_voi3.rom"}},
    {1405, 1, 0x0E, 0xFF, 0x7100, 3000, "STAR BLADE (c)namco 1991",
     "sb1_snd0.bin", {"sb1_voi0.bin", "sb1_voi1.bin", "sb1_voi2.bin", "sb1_voi3.bin"}},
};
// clang-format on

} // namespace

class CBoardNamcoSystem21 final : public CBoardOpmC140 {
public:
    using CBoardOpmC140::CBoardOpmC140;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Nothing in the shared RAM needs watching here, so it is plain RAM and its accesses do
        // not go through Read and Write.
        SetUp6809(0x260000, ProgramWindow(), Ram(0x70, 0x7F));
        // Each voice ROM has 0x80000 to itself. Four of them from 0x50000 on end at 0x250000,
        // which the image size has to cover.
        if (!LoadRoms({{title->programRom, kProgramRom}}) || !LoadRomRun(title->voiceRoms, kVoiceRom, 0x80000))
            return false;
        m_nMailbox = title->mailbox;
        AddSound(title->volume, title->volume, title->bankMode);
        // The base class has mailboxes for 0xx, 1xx and 2xx only, hence the limit of 0x2FF.
        Describe({.title = title->text,
                  .cpus = kCpus,
                  .chips = kChips,
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = 0x2FF,
                  .stopCode = title->stopCode});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardNamcoSystem21>;

} // namespace vorna
