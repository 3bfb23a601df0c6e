/*
 * Joins two program ROMs at 0000 and 4000 and two sample ROMs at 10000 and 18000 for a Z80 with a
 * YM2203 at D000. A command is only stored at C000 and raises no interrupt.
 */
#include "boards/sega/opn_pcm.h"

namespace vorna {

// The sound program polls for commands.
class CBoardEnduroRacerOpn final : public CBoardOpnPcm {
public:
    using CBoardOpnPcm::CBoardOpnPcm;

private:
    bool Init() override {
        SetUpMemory();
        if (!LoadRoms({{"13.16d", 0}, {"12.16e", 0x4000}, {"10.f2", kSampleRom}, {"11.e2", 0x18000}}))
            return false;
        AddSound(736, 2160);
        Describe(
            {.title = "ENDURO RACER (OPN.Ver) (c)SEGA 1985", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[kMailbox] = code; }
};

template BoardMaker MakeBoard<CBoardEnduroRacerOpn>;

} // namespace vorna
