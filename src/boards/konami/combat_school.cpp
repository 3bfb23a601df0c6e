/*
 * Runs a single YM2203 from a Z80, with the chip's decoding in the base class and the command
 * latch at A000.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// A YM2203. The IRQ is a fast clock, so commands come by NMI.
class CBoardCombatSchool final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"combat.001", 0}}))
            return false;
        MapOpn({0x9000}, {.clock = 3'000'000, .volume = 768, .ssgGain = -60});
        AddIrqTimer(23);
        Describe({.title = "COMBAT SCHOOL (c)Konami", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x21});
        return true;
    }

    // The Z80 cannot mask an NMI, so a command gets through even while the program has its IRQ
    // disabled.
    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardCombatSchool>;

} // namespace vorna
