/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, and holds the command in a field that only WriteCommand
 * changes, besides a copy at F800.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

// The sound program cannot overwrite the command port.
class CBoardSuperHangOn final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        FillWithSilence(0, 0x8FFFF);
        if (!LoadRoms({{"S-HANGON.03", 0}, {"S-HANGON.02", kSampleRom}, {"S-HANGON.01", 0x20000}}))
            return false;
        AddSound(768, {.bankMode = kBankBit4, .volume = 2000, .lowPassHz = 10'000});
        QueueStartUp({0});
        Describe({.title = "SUPER HANG-ON (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        // Has to be set before the NMI, whose handler may read port 40 at once.
        m_nCommand = code;
        LatchAndInterrupt(kMailbox, code, IRQKIND_NMI);
    }

    int PortRead(int port) override {
        // A write by the Z80 to port 40 lands in m_pPorts and so does not show here.
        return (port & 0xFF) == kCommandPort ? m_nCommand : CBoardOpmPcm::PortRead(port);
    }

    int m_nCommand = kNoCommand;
};

template BoardMaker MakeBoard<CBoardSuperHangOn>;

} // namespace vorna
