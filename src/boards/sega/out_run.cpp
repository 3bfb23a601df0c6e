/*
 * Runs a Z80 with a YM2151 and a SEGA PCM; a command goes to F800 and port 40 and raises an NMI.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

// Only sample banks 4 and 5 have a ROM.
class CBoardOutRun final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        FillWithSilence(0, 0x4FFFF);
        // Sample banks are 8000 long here: bank 4 lies at 10000 + 4 * 8000 = 30000 and bank 5 at
        // 38000.
        if (!LoadRoms({{"10187.ROM", 0}, {"10189.ROM", 0x30000}, {"10188.ROM", 0x38000}}))
            return false;
        AddSound(760, {.bankSize = 0x8000, .volume = 1400, .lowPassHz = 10'000});
        Describe({.title = "OUTRUN (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kMailbox] = code;
        CBoardOpmPcm::WriteCommand(code);
    }
};

template BoardMaker MakeBoard<CBoardOutRun>;

} // namespace vorna
