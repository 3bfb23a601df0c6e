/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, and puts each command in two places, F800 and port 40.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

class CBoardEnduroRacerOpm final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x58000);
        // The whole image is filled before the ROMs go in; afterwards it would wipe them.
        FillWithSilence(0, 0x57FFF);
        if (!LoadRoms({{"ER7682", 0}, {"ER7681", kSampleRom}, {"ER7680", 0x18000}}))
            return false;
        m_pPorts[kCommandPort] = m_pMemory[kMailbox] = kNoCommand;
        AddSound(1200, {.bankSize = 0x8000, .volume = 2500, .lowPassHz = 10'000});
        Describe({.title = "ENDURO RACER (OPM version) (c)SEGA 1985",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        // The base raises the NMI, so F800 has to hold the command before that call.
        m_pMemory[kMailbox] = code;
        CBoardOpmPcm::WriteCommand(code);
    }

    void Stop() override { m_pHost->QueueCommand(0); }
};

template BoardMaker MakeBoard<CBoardEnduroRacerOpm>;

} // namespace vorna
