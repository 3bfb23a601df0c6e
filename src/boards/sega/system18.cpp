/*
 * Prepares a Z80 sound board for one of five titles, whose ROM names, volumes and command codes
 * come from a table row. Init takes that row through a fixed order, memory, ROMs, sound chips and
 * description, and returns false for an unknown title or a failed load. While the program runs,
 * PortWrite picks the sample bank out of its port writes.
 */
#include "boards/sega/opn2c_board.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int defaultCommand;
    int stopCode;
    int fmVolume;
    int pcmVolume;
    const char* text;
    const char* programRom;
    // Entries not listed are null, as all three are for BLOXEED.
    std::array<const char*, 3> sampleRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {700, 0xD0, 0x00, 243, 957, "SHADOW DANCER (c)SEGA 1989",
     "shdancer.a4", {"shdancer.b4"}},
    {701, 0xD1, 0x00, 162, 638, "ALIEN STORM (c)SEGA 1989",
     "epr13083.bin", {"mpr13076.bin", "mpr13077.bin", "mpr13078.bin"}},
    {702, 0xC0, 0x00, 344, 768, "BLOXEED (c)SEGA 1989",
     "sound0.rom", {}},
    {703, 0x81, 0x00, 162, 638, "MOON WALKER (c)SEGA",
     "moonwalk.a4", {"moonwalk.b4", "moonwalk.b5", "moonwalk.b6"}},
    {706, 0x02, 0xFF, 162, 638, "DESERT BREAKER (c)SEGA",
     "epr14787.rom", {"mpr14784.rom", "mpr14785.rom", "mpr14786.rom"}},
};
// clang-format on

} // namespace

class CBoardSystem18 final : public CBoardOpn2cRf5c68 {
public:
    using CBoardOpn2cRf5c68::CBoardOpn2cRf5c68;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(8'000'000, 0x290000);
        if (!LoadRoms({{title->programRom, kProgramRom}}) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x80000))
            return false;
        AddSound(title->fmVolume, {.clock = 8'000'000, .volume = title->pcmVolume, .lowPassHz = 12'000});
        m_pHost->SetTiming(10, 100);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void PortWrite(int port, int value) override {
        // Only the low byte names the port, as the Z80 puts other data on the upper address lines.
        // A bank write goes on to the base class as well.
        if ((port & 0xFF) == kBankPort)
            SetBank(value);
        CBoardOpn2cRf5c68::PortWrite(port, value);
    }
};

template BoardMaker MakeBoard<CBoardSystem18>;

} // namespace vorna
