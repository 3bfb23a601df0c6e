/*
 * Describes one game to the shared sports board, whose Build does the setting up.
 */
#include "boards/tecmo/tehkan_sports.h"

namespace vorna {

class CBoardWorldCup final : public CBoardTehkanSports {
public:
    using CBoardTehkanSports::CBoardTehkanSports;

private:
    bool Init() override {
        // The blank value fills the whole image before the ROMs load, so RAM and unused sample
        // space start as FF here.
        return Build({.cpuClock = 3'000'000,
                      .programRom = "TWC-6.BIN",
                      .sampleRom = "TWC-5.BIN",
                      .blank = 0xFF,
                      .psgVolume = 128,
                      .msmVolume = 200,
                      .defaultCommand = 0x0C,
                      .title = "WORLD CUP (c)TEHKAN"});
    }
};

template BoardMaker MakeBoard<CBoardWorldCup>;

} // namespace vorna
