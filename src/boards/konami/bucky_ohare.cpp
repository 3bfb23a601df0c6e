/*
 * Fits one game to the shared YM2151 and 054539 board by giving its ROMs, levels and FM address.
 */
#include "boards/konami/k054539_board.h"

namespace vorna {

class CBoardBuckyOHare final : public CBoardOpm054539 {
public:
    using CBoardOpm054539::CBoardOpm054539;

private:
    bool Init() override {
        SetUpZ80(5'000'000, 0x450000);
        // The second sample ROM starts 0x200000 after the first, so the PCM chip sees one run from
        // 0x50000.
        if (!LoadRoms({{"f5", kProgramRom}, {"173a08.b6", 0x50000}, {"173a09.a6", 0x250000}}))
            return false;
        MapOpm(0xEC00, 4000);
        AddPcm({.rom = 0x50000, .volume = 2400, .lowPassHz = 16'000});
        Describe(
            {.title = "BUCKY O' HARE (c)KONAMI", .cpus = "Z-80", .chips = "YM2151 054539", .defaultCommand = 0xC0});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardBuckyOHare>;

} // namespace vorna
