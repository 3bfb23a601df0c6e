#include "boards/capcom/opn_pair.h"

namespace vorna {

class CBoardSideArms final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        if (!Build("A_04K.ROM", {.clock = 4'000'000, .volume = 256, .ssgGain = -40},
                   {.map = {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)},
                    .opn = {0xF000, 0xF002},
                    .latch = 0xD000}))
            return false;
        m_pHost->SetTiming(1, 100);
        Describe({.title = "SIDE ARMS (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardSideArms>;

} // namespace vorna
