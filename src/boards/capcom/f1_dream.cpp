/*
 * Sets up a Z80 with two YM2203 on Build's default layout: chips at 8000 and A000, a polled latch
 * at E000, and interrupts from the chips.
 */
#include "boards/capcom/opn_pair.h"

namespace vorna {

class CBoardF1Dream final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        if (!Build("f1_04.rom", {.clock = 3'579'545, .volume = 550}))
            return false;
        m_pHost->SetTiming(1, 100);
        Describe({.title = "F1 DREAM (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x30});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardF1Dream>;

} // namespace vorna
