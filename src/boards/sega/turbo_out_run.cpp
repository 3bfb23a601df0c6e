/*
 * Prepares the Z80 sound board of a single title: Init loads one program ROM and six sample ROMs,
 * and the base class does the rest.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardTurboOutRun final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        if (!LoadRoms({{"tor300", 0},
                       {"tor301", kSampleRom},
                       {"tor302", 0x20000},
                       {"tor303", 0x30000},
                       {"tor304", 0x40000},
                       {"tor305", 0x50000},
                       {"tor306", 0x60000}}))
            return false;
        AddSound(770, {.volume = 1800, .lowPassHz = 8'000});
        Describe({.title = "TURBO OUTRUN (c)SEGA",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x90,
                  .stopCode = 0xFF});
        return true;
    }
};

// The class is defined only here, so its MakeBoard must be instantiated here for other files to
// link to it.
template BoardMaker MakeBoard<CBoardTurboOutRun>;

} // namespace vorna
