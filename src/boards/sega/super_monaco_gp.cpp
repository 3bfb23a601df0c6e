/*
 * Runs a Z80 with a YM2151 and a SEGA PCM, where commands and interrupts are independent: a timer
 * raises the NMI, and a command waits on port 40 until the program looks.
 */
#include "boards/sega/opm_pcm.h"

namespace vorna {

// The NMI comes from a timer, and the sound program polls the command port.
class CBoardSuperMonacoGp final : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    bool Init() override {
        SetUpZ80(0x90000);
        FillWithSilence(0, 0x8FFFF);
        if (!LoadRoms({{"MON436", 0}, {"MON437", kSampleRom}, {"MON438", 0x30000}, {"MON439", 0x50000}}))
            return false;
        AddEventTimer(170);
        AddSound(1024, {.volume = 1800, .lowPassHz = 10'000});
        Describe({.title = "SUPER MONACO GRANPRIX (c)SEGA",
                  .comment = "$80:start $81-$88:select",
                  .cpus = "Z-80",
                  .chips = kChips,
                  .defaultCommand = 0x80,
                  .stopCode = 0x7F});
        return true;
    }

    void WriteCommand(int code) override { m_pPorts[kCommandPort] = code; }
    // Raises the NMI whether or not a command has come; the argument is ignored, as Init adds one
    // timer.
    void TimerEvent(int) override { Interrupt(IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardSuperMonacoGp>;

} // namespace vorna
