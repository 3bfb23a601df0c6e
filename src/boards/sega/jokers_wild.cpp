#include "boards/sega/opn2c_board.h"

namespace vorna {

// The window stays on bank 5, where it continues the program ROM.
class CBoardJokersWild final : public CBoardOpn2c {
public:
    using CBoardOpn2c::CBoardOpn2c;

private:
    bool Init() override {
        SetUpZ80(4'000'000, 0x90000, 5);
        if (!LoadRoms({{"14587a.epr", kProgramRom}}))
            return false;
        AddOpn2c(1, 180);
        Describe({.title = "JOKER'S WILD (SEGA VIDEO POKER SERIES) (c)SEGA",
                  .cpus = "Z-80",
                  .chips = "YM3438",
                  .defaultCommand = 0x81,
                  .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardJokersWild>;

} // namespace vorna
