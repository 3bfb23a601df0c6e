/*
 * Prepares the Z80 sound board of a single title: Init loads one program ROM and three sample
 * ROMs, and the base class does the rest.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardThunderBlade final : public CBoardOpmPcmReadBack {
public:
    using CBoardOpmPcmReadBack::CBoardOpmPcmReadBack;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        // Has to come before the load, or it would wipe the samples; it covers what the ROMs leave
        // empty.
        FillWithSilence(kSampleRom, 0x8FFFF);
        if (!LoadRoms({{"THNBLD.17", 0}, {"THNBLD.11", kSampleRom}, {"THNBLD.12", 0x30000}, {"THNBLD.13", 0x50000}}))
            return false;
        AddSound(1400, {.volume = 2100, .lowPassHz = 8'000});
        Describe({.title = "THUNDER BLADE (c)SEGA",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x98,
                  .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardThunderBlade>;

} // namespace vorna
