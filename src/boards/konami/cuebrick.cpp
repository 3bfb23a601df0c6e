/*
 * Runs a lone YM2151 from a Z80, with commands latched at A000.
 */
#include "boards/mapped_fm.h"

namespace vorna {

class CBoardCuebrick final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        // Without samples the image is just the 64 KB address space. The handled pages cover both
        // the latch and the chip at C000.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"cuebrick.d03", 0}}))
            return false;
        MapOpm(0xC000, {.clock = 3'579'545, .volume = 2560});
        Describe({.title = "CUEBRICK (c)KONAMI", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x80});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }
};

template BoardMaker MakeBoard<CBoardCuebrick>;

} // namespace vorna
