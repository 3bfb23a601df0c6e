/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, which gets its commands through port 40 and an NMI.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardGpRider final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x190000);
        // The sample ROMs start 20000 apart, so they begin at 64K banks 0, 2 and 4.
        if (!LoadRoms({{"EPR13388.BIN", 0},
                       {"OPR13391.BIN", kSampleRom},
                       {"OPR13390.BIN", 0x30000},
                       {"OPR13389.BIN", 0x50000}}))
            return false;
        AddSound(700, {.volume = 1600, .lowPassHz = 10'000});
        Describe(
            {.title = "GP RIDER (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x90, .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardGpRider>;

} // namespace vorna
