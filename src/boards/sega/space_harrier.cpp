/*
 * Runs a Z80 with a YM2203 and an unbanked SEGA PCM; the inherited WriteCommand puts a command on
 * port 40 and raises an NMI, and C000 gets no copy.
 */
#include "boards/sega/opn_pcm.h"

namespace vorna {

class CBoardSpaceHarrier final : public CBoardOpnPcm {
public:
    using CBoardOpnPcm::CBoardOpnPcm;

private:
    bool Init() override {
        SetUpMemory();
        if (!LoadRoms({{"IC73.BIN", 0}, {"IC72.BIN", 0x4000}, {"snd7231.256", kSampleRom}, {"snd7232.256", 0x18000}}))
            return false;
        AddSound(920, 2700);
        Describe({.title = "SPACE HARRIER (c)SEGA", .cpus = "Z-80", .chips = kChips, .defaultCommand = 0xA3});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardSpaceHarrier>;

} // namespace vorna
