/*
 * Runs a Z80 sound program that plays a YM2151 at 8000 and takes interrupts from it; commands go
 * into a latch at A000 and raise an NMI.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// A Z80 and a YM2151.
class CBoardBionicCommando final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        // The RAM at C000 lies inside the handled range, which also holds the chip and the latch.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)});
        if (!LoadRoms({{"TSU_01B.ROM", 0}}))
            return false;
        MapOpm(0x8000, {.clock = 3'579'545, .volume = 512});
        m_pOpm->SetTimerSpeed(0.96F, 0.96F);
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "BIONIC COMMANDO(TOP SECRET) (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2151",
                  .defaultCommand = 0x01});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardBionicCommando>;

} // namespace vorna
