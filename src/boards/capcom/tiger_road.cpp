#include "boards/capcom/opn_pair.h"

namespace vorna {

class CBoardTigerRoad final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        if (!Build("tru05.bin", {.clock = 3'580'000, .volume = 368}))
            return false;
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "TIGER ROAD(虎への道) (c)CAPCOM", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x30});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardTigerRoad>;

} // namespace vorna
