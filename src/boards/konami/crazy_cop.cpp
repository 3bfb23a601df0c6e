/*
 * Sets up a Z80 with a YM2151 and one 007232; reads, writes and commands are left to the base
 * class.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

class CBoardCrazyCop final : public CBoardPlain007232 {
public:
    using CBoardPlain007232::CBoardPlain007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"crazy_c.h01", 0}, {"crazy_c.c04", kSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 3072});
        // The chip's ROM offset has to match the one that the sample file was loaded at, so both
        // use kSampleRom.
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x10, .volume = 414, .lowPassHz = 18'000});
        m_pHost->SetTiming(1, 50);
        Describe({.title = "CRAZY COP (GANG BUSTERS) (c)Konami",
                  .cpus = "Z-80",
                  .chips = "YM2151 007232",
                  .defaultCommand = 0x7F});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardCrazyCop>;

} // namespace vorna
