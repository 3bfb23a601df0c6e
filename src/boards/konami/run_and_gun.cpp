/*
 * Runs six titles on one Z-80 board with two 054539s, choosing ROMs, volumes, timer period and
 * command limits from a table. Init finds the title and loads its ROMs before it adds the chips.
 * Afterwards the board's id decides how a command is posted, and accesses to the second chip are
 * split off from those the base handles.
 */
#include "boards/konami/k054539_board.h"

namespace vorna {

namespace {

// These two have to match the ids in kTitles, as WriteCommand compares the board's id with them.
constexpr int kDadandaan = 64;
constexpr int kGaiapolis = 65;

struct Title {
    int id;
    const char* programRom;
    std::array<const char*, 2> sampleRoms;
    // One volume for each 054539, in chip order. MYSTIC WARRIORS has the second at half the first,
    // 600 against 1200.
    PerChip volume;
    int nmiPeriod;
    int defaultCommand;
    int highestCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {55, "247.a05",      {"247.a06",      "247.a07"},      {2160, 2160}, 200, 0xD1, 0x0FF, 0x000, "RUN&GUN(SLAM DUNK) (c)KONAMI 1993"},
    {59, "vstrma05.bin", {"vstrm1c.bin",  "vstrm1e.bin"},  {1350, 1350}, 205, 0xD0, 0x0FF, 0x000, "VIOLENT STORM (c)KONAMI"},
    {64, "dadandan.a13", {"dadandan.a14", "dadandan.a15"}, {1000, 1000}, 205, 0xD0, 0x1FF, 0x000, "究極戦隊ダダンダーン (DADANDAAN) (c)KONAMI"},
    {65, "123e13.9c",    {"123e14.2g",    "123e15.2m"},    {1500, 1500}, 205, 0x08, 0x1FF, 0x100, "ガイアポリス 黄金鷹の剣 (GAIAPOLIS) (c)KONAMI"},
    {69, "224a05",       {"224a06",       "224a07"},       {1200, 1200}, 205, 0xCD, 0x0FF, 0x000, "METAMORPHIC FORCE (c)KONAMI 1993"},
    {71, "128a05.bin",   {"128a06.bin",   "128a07.bin"},   {1200,  600}, 200, 0xD0, 0x0FF, 0x000, "MYSTIC WARRIORS (c)KONAMI 1993"},
};
// clang-format on

} // namespace

// A second 054539 at E400 shares the samples of the first.
class CBoardRunAndGun final : public CBoardK054539 {
public:
    using CBoardK054539::CBoardK054539;

private:
    // Two sample ROMs spaced 200000 apart from here end at 450000, which is the size of the image
    // given to SetUpZ80.
    static constexpr int kSampleRom = 0x50000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Writes to the program's fixed half land below it, in the image's first 32 KB.
        SetUpZ80(8'000'000, 0x450000, REGION_BOARD);
        if (!LoadRoms({{title->programRom, kProgramRom}}) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x200000))
            return false;
        AddPcm({.count = 2, .rom = kSampleRom, .volume = title->volume});
        AddEventTimer(title->nmiPeriod);
        m_pHost->SetTiming(2, 20);
        m_pHost->SetStartDelay(300, false);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "054539x2",
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = title->highestCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    // Two titles mark their first 256 commands. Those from 0x100 go the plain way.
    void WriteCommand(int code) override {
        // Command D0 goes out as D0 and 80 for DADANDAAN, while 08 goes out as F9 and 08 for
        // GAIAPOLIS. The latter's stop code, 100, fails both tests and is posted with 0.
        if (code < 0x100 && m_nBoardId == kDadandaan)
            Post(code, 0x80);
        else if (code < 0x100 && m_nBoardId == kGaiapolis)
            Post(0xF9, code);
        else
            Post(code, 0);
    }

    int Read(int address) override {
        // The mask turns the address into a register number: E400 gives 0 and E62F gives 22F.
        return IsSecondPcm(address) ? K054539_Read(m_pPcm[1], address & 0x3FF) : CBoardK054539::Read(address);
    }

    void Write(int address, int value) override {
        if (!IsSecondPcm(address))
            return CBoardK054539::Write(address, value);
        K054539_Write(m_pPcm[1], address & 0x3FF, value);
        m_pMemory[address] = value;
    }

    static bool IsSecondPcm(int address) { return InRange(address, 0xE400, 0xE62F); }
};

template BoardMaker MakeBoard<CBoardRunAndGun>;

} // namespace vorna
