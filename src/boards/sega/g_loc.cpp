/*
 * Runs a Z80 with a YM2151 and a SEGA PCM; commands take the inherited route, port 40 and an NMI.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardGLoc final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x410000);
        if (!LoadRoms({{"EPR13033", 0}, {"MPR13034", kSampleRom}, {"MPR13035", 0x90000}, {"MPR13036", 0x110000}}))
            return false;
        // The last sample ROM starts at 110000, past the eight 64K banks that bits 4 to 6 could
        // select.
        AddSound(700, {.bankMode = kBankBits3To7, .volume = 3800, .lowPassHz = 8'000});
        Describe({.title = "G-LOC (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x90, .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardGLoc>;

} // namespace vorna
