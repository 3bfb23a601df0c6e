/*
 * Runs a Z80 with a YM2151 and a SEGA PCM; commands come through port 40 and an NMI.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

// The base stores a write in m_pPorts before passing it to the chip, so that a read of port 0
// returns the last value written there.
class CBoardLineOfFire final : public CBoardOpmPcmReadBack {
public:
    using CBoardOpmPcmReadBack::CBoardOpmPcmReadBack;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        if (!LoadRoms({{"epr12798.rom", 0},
                       {"epr12799.rom", kSampleRom},
                       {"epr12800.rom", 0x30000},
                       {"epr12801.rom", 0x50000}}))
            return false;
        AddSound(1024, {.volume = 2048, .lowPassHz = 10'000});
        Describe({.title = "LINE OF FIRE (c)SEGA",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x4F,
                  .stopCode = 0x7F});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardLineOfFire>;

} // namespace vorna
