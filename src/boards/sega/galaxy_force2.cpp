/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, and filters commands before they reach the sound
 * program.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

// The sound program is kept from four commands that it cannot take.
class CBoardGalaxyForce2 final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x410000);
        if (!LoadRoms({{"11516A", 0}, {"11465", kSampleRom}, {"11516", 0x90000}, {"11517", 0x110000}}))
            return false;
        AddSound(768, {.bankMode = kBankBits3To7, .volume = 2200, .lowPassHz = 8'000});
        Describe({.title = "GALAXY FORCE II (c)SEGA",
                  .comment = "$B8-$BB invalid",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0xB5,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override {
        // A dropped code changes nothing: port 40 keeps its value and no NMI is raised. B7 and BC
        // still pass, B8 and BB do not.
        if (!InRange(code, 0xB8, 0xBB))
            CBoardOpmPcm::WriteCommand(code);
    }
};

template BoardMaker MakeBoard<CBoardGalaxyForce2>;

} // namespace vorna
