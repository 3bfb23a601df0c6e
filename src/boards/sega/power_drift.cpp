/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, with commands on port 40 and an NMI.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardPowerDrift final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x450000);
        // In 64K banks above the program, the sample ROMs start at 0, 8 and 10, hence the wider
        // bank mode.
        if (!LoadRoms({{"11899", 0}, {"11754", kSampleRom}, {"11755", 0x90000}, {"11756", 0xB0000}}))
            return false;
        AddSound(600, {.bankMode = kBankBits3To7, .volume = 1800, .lowPassHz = 8'000});
        Describe({.title = "POWER DRIFT (c)SEGA",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x90,
                  .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardPowerDrift>;

} // namespace vorna
