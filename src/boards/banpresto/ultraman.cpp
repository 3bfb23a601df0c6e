/*
 * Runs a Z80 sound program with a YM2151 at F000 and an MSM6295 at E000; a command goes into the
 * latch at C000 and raises an NMI.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// A YM2151 and an MSM6295 in the memory space.
class CBoardUltraman final : public CBoardMappedOpmOki {
public:
    using CBoardMappedOpmOki::CBoardMappedOpmOki;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0xBF), Handled(0xC0, 0xFF)});
        // The samples lie from 0x10000 on, beyond the 64 KB that the Z80 can address.
        if (!LoadRoms({{"U_MAN.C6", 0}, {"U_MAN.D5", kSampleRom}}))
            return false;
        MapOpm(0xF000, {.clock = 3'580'000, .volume = 2300});
        MapOki(0xE000, {.clock = 1'300'000, .rom = kSampleRom, .volume = 1152, .lowPassHz = 10'000});
        // With the pin at 0 the chip divides its clock by 165, which gives about 7,879 samples a
        // second from 1.3 MHz.
        MSM6295_SetSSPin(*m_pOki, 0);
        Describe({.title = "ULTRAMAN (c)BANPREST",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = 0x01,
                  .stopCode = 0xF0});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xC000, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardUltraman>;

} // namespace vorna
