#include "boards/capcom/opn_pair.h"

namespace vorna {

// Two YM2203. Unlike on Capcom's other boards of the time, the command comes with an NMI.
class CBoardBlackDragon final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    static constexpr int kLatch = 0xC800;

    bool Init() override {
        if (!Build("BLKDRGON.1L", {.clock = 3'579'545, .volume = 368, .ssgGain = -60},
                   {.map = {Rom(0x00, 0x7F), Handled(0xA0, 0xFF), Ram(0xC0, 0xC7)},
                    .opn = {0xE000, 0xE002},
                    .latch = kLatch}))
            return false;
        m_pOpn[0].SetTimerSpeed(0.96F, 0.96F);
        m_pHost->SetTiming(1, 100);
        Describe({.title = "BLACK DRAGON (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(kLatch, code, IRQKIND_NMI); }
};

template BoardMaker MakeBoard<CBoardBlackDragon>;

} // namespace vorna
