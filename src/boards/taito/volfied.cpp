/*
 * Plays one title on a Z80 with a YM2203, taking commands through a latch that raises an NMI. Init
 * does all the work, and the base classes handle the accesses.
 */
#include "boards/taito/comm_latch.h"

namespace vorna {

// The program is not banked.
class CBoardVolfied final : public CBoardCommLatch<CBoardMappedOpn> {
public:
    using CBoardCommLatch::CBoardCommLatch;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        if (!LoadRoms({{"c04-06.bin", 0}}))
            return false;
        MapOpn({0x9000}, {.clock = 3'000'000, .volume = 3840, .ssgGain = -80});
        // Must follow MapOpn, which provides the chip. Both timers get the same factor.
        m_pOpn->SetTimerSpeed(0.9523F, 0.9523F);
        MapLatch(0x8800, IRQKIND_NMI);
        m_pHost->SetTiming(1, 50);
        QueueStartUp({kEnableSound});
        Describe({.title = "VOLFIED (c)TAITO 1989", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x05});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardVolfied>;

} // namespace vorna
