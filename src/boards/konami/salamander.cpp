/*
 * Runs five titles on a Z-80 with a YM2151 and a 007232, taking ROM names, FM volume and default
 * command from a table. Init finds the title first and fails if there is none. Read and Write
 * handle the multiplier and the 007232's registers themselves and leave the remaining addresses to
 * the base.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    // The second name stays null for titles with a single sample ROM. Only WEC LEMAN fills both.
    std::array<const char*, 2> sampleRoms;
    int volume;
    int defaultCommand;
    const char* chips;
    const char* text;
};

constexpr const char* kWithSpeech = "YM2151 07232 VLM5030";

// clang-format off
constexpr Title kTitles[] = {
    {15, "11J.BIN",    {"10A.BIN"},                 4096, 0x40, kWithSpeech,    "沙羅漫蛇(SALAMANDER) (c)KONAMI"},
    {27, "587N09.BIN", {"587C01.BIN"},              4096, 0x01, kWithSpeech,    "LIFE FORCE(JPN) (c)KONAMI"},
    {28, "602A01.6D",  {"602A02.8A", "602A03.10A"}, 4096, 0x01, "YM2151 07232", "WEC LEMAN (c)CORELAND / KONAMI"},
    {34, "604A08.BIN", {"604a01.bin"},              1230, 0x01, kWithSpeech,    "BLACK PANTHER (c)CORELAND / KONAMI"},
    {67, "790c09",     {"790c08"},                  1638, 0x40, kWithSpeech,    "HYPER CRUSH (c)KONAMI"},
};
// clang-format on

} // namespace

// The samples are not banked. WEC LEMAN adds a multiplier; the VLM5030 speech chip of the others is not played.
class CBoardSalamander final : public CBoardPlain007232 {
public:
    using CBoardPlain007232::CBoardPlain007232;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(5'000'000), 0x50000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}}) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x20000))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->volume});
        m_pPcm = AddK007232({.clock = kPcmClock, .rom = kSampleRom, .volume = 320, .lowPassHz = 12'000});
        m_pHost->SetTiming(1, 50);
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = title->chips, .defaultCommand = title->defaultCommand});
        return true;
    }

    int Read(int address) override {
        // The product is worked out at the read, so the factors can be written in either order: 6
        // at 9000 and 7 at 9001 read back as 42. No title is tested for, so the multiplier answers
        // on each of these boards.
        return address == 0x9000 ? m_factors[0] * m_factors[1] : CBoardPlain007232::Read(address);
    }

    // Keeps no copy of what goes to the chips.
    void Write(int address, int value) override {
        switch (address) {
        case 0x9000 ... 0x9001: m_factors[address & 1] = value; return;
        // Writes here are dropped, so the base does not get to act on them.
        case 0x9006:
        case 0xF000: return;
        case 0xB000 ... 0xB00D: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        default: return CBoardPlain007232::Write(address, value);
        }
    }

    // Both start at 0, so the product is 0 until both have been written.
    std::array<int, 2> m_factors{};
};

template BoardMaker MakeBoard<CBoardSalamander>;

} // namespace vorna
