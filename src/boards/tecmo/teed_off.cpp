/*
 * Describes one game to the shared sports board, whose Build does the work and reports failure
 * through Init. No blank value is given, so memory is filled with 0 before the ROMs load.
 */
#include "boards/tecmo/tehkan_sports.h"

namespace vorna {

class CBoardTeedOff final : public CBoardTehkanSports {
public:
    using CBoardTehkanSports::CBoardTehkanSports;

private:
    bool Init() override {
        return Build({.cpuClock = 2'000'000,
                      .programRom = "TO-6.BIN",
                      .sampleRom = "TO-5.BIN",
                      .psgVolume = 90,
                      .msmVolume = 192,
                      .defaultCommand = 0x20,
                      .title = "TEE'D OFF (c)TEHKAN"});
    }
};

template BoardMaker MakeBoard<CBoardTeedOff>;

} // namespace vorna
