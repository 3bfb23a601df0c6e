/*
 * Sets up a Z80 with a YM2151 and one 007232, and leaves commands and address decoding to the base
 * class.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

class CBoardCrimeFighters final : public CBoardCtBanked007232 {
public:
    using CBoardCtBanked007232::CBoardCtBanked007232;

private:
    bool Init() override {
        // The handled pages begin right after the RAM, at 0x88, so no page above the RAM is left
        // out of the map.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        if (!LoadRoms({{"821L01.H4", 0}, {"821K03.E5", kSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 3500});
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x14, .volume = 345, .lowPassHz = 18'000});
        Describe(
            {.title = "CRIME FIGHTERS (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232", .defaultCommand = 0x80});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardCrimeFighters>;

} // namespace vorna
