/*
 * Sets up AFTER BURNER and its sequel on the shared design with a YM2151 and PCM. Only the ROM
 * names and the text differ between the two, so Init is all there is here, and commands and chip
 * accesses are left to the base class.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    std::array<const char*, 3> sampleRoms;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {613, "10923.rom", {"10930.rom", "10931.rom", "10929.rom"}, "AFTER BURNER (c)SEGA"},
    {614, "11112",     {"10930", "10931", "11102"},             "AFTER BURNER II (c)SEGA"},
};
// clang-format on

} // namespace

class CBoardAfterBurner final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(0x110000);
        // The sample ROMs are tried only once the program ROM is in, and either failure ends Init
        // before any sound is added.
        if (!LoadRoms({{title->programRom, 0}}) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x20000))
            return false;
        AddSound(700, {.volume = 1600, .lowPassHz = 8'000});
        Describe({.title = title->text, .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x91, .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardAfterBurner>;

} // namespace vorna
