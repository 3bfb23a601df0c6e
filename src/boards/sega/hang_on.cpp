/*
 * Runs a Z80 with a YM2203 and a SEGA PCM; a command goes to C000 and port 40 and raises an NMI.
 */
#include "boards/sega/opn_pcm.h"

namespace vorna {

// The music plays without the sample ROMs too.
class CBoardHangOn final : public CBoardOpnPcm {
public:
    using CBoardOpnPcm::CBoardOpnPcm;

private:
    bool Init() override {
        SetUpMemory(true);
        if (!LoadRoms({{"6833.ROM", 0}}))
            return false;
        // Must follow SetUpMemory, whose silence stays in the socket when a sample ROM is missing.
        LoadOptionalRom({"6831.ROM", kSampleRom});
        LoadOptionalRom({"6832.ROM", 0x18000});
        m_pPorts[kCommandPort] = m_pMemory[kMailbox] = kNoCommand;
        AddSound(1300, 5400);
        Describe({.title = "HANG-ON (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kMailbox] = code;
        CBoardOpnPcm::WriteCommand(code);
    }
};

template BoardMaker MakeBoard<CBoardHangOn>;

} // namespace vorna
