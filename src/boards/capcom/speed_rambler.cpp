#include "boards/capcom/opn_pair.h"

namespace vorna {

class CBoardSpeedRambler final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        if (!Build("rc05.2f", {.clock = 4'000'000, .volume = 200}))
            return false;
        Describe({.title = "SPEED RAMBLER(RUSH&CRASH) (c)CAPCOM",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x25,
                  .stopCode = 0xFE});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardSpeedRambler>;

} // namespace vorna
