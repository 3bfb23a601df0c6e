/*
 * Sets up a Z80 with a YM2151 and one 007232 for one game; the base class does the rest.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

class CBoardDevastors final : public CBoardPlain007232 {
public:
    using CBoardPlain007232::CBoardPlain007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        // The ROMs are loaded before the chips are added, so a missing file ends Init with no
        // sound chip set up.
        if (!LoadRoms({{"dev-k01.rom", 0}, {"dev-f03.rom", kSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'580'000, .volume = 1536});
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x10, .volume = 160, .lowPassHz = 16'000});
        Describe(
            {.title = "DEVASTORS(餓流禍) (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232", .defaultCommand = 0x40});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardDevastors>;

} // namespace vorna
