/*
 * Runs a YM2151 from a 6809, with the chip on page 0x20 and the command latch at address 0.
 */
#include "boards/mapped_fm.h"

namespace vorna {

class CBoardGryzor final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        // The 6809 takes its vectors from the top of memory, so the ROM fills the upper half and
        // its file is loaded at 0x8000.
        SetUpCpu(m_pHost->AddCpuM6809(2'000'000), 0x10000,
                 {Ram(0x00, 0x00), Handled(0x20, 0x20), Ram(0x40, 0x40), Ram(0x60, 0x67), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"G-1.ROM", 0x8000}}))
            return false;
        MapOpm(0x2000, {.clock = 3'580'000, .volume = 1536});
        m_pHost->SetTiming(1, 50);
        Describe({.title = "GRYZOR(CONTRA) (c)Konami", .cpus = "6809", .chips = "YM2151", .defaultCommand = 0x40});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0x0000, code, IRQKIND_IRQ); }
};

template BoardMaker MakeBoard<CBoardGryzor>;

} // namespace vorna
