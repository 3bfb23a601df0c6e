/*
 * Runs a 6809 with a YM2151 at 6000 and 6001. Commands are latched at 5000, in a RAM page of its
 * own, and announced by an IRQ.
 */
#include "boards/mapped_fm.h"

namespace vorna {

class CBoardRockNRage final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6809(1'500'000), 0x10000,
                 {Ram(0x50, 0x50), Handled(0x60, 0x60), Ram(0x70, 0x77), Rom(0x80, 0xFF)});
        // The 6809 takes its vectors from the top of memory, so the program goes to the upper
        // half.
        if (!LoadRoms({{"RR-K03.ROM", 0x8000}}))
            return false;
        MapOpm(0x6000, {.clock = 3'580'000, .volume = 2048});
        QueueStartUp({0x3B});
        Describe({.title = "ROCK'N RAGE(恋のホットロック) (c)Konami",
                  .cpus = "6809",
                  .chips = "YM2151",
                  .defaultCommand = 0x40});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0x5000, code, IRQKIND_IRQ); }
};

template BoardMaker MakeBoard<CBoardRockNRage>;

} // namespace vorna
