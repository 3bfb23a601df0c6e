/*
 * Gives the 054539 board its ROMs, clock, tick and title; commands, decoding and the ungated NMI
 * come from the base class.
 */
#include "boards/konami/k054539_board.h"

namespace vorna {

class CBoardMartialChampion final : public CBoardK054539 {
public:
    using CBoardK054539::CBoardK054539;

private:
    bool Init() override {
        // The size leaves 2 MB for each sample ROM: 0x30000 to 0x230000, then to 0x430000.
        SetUpZ80(8'000'000, 0x430000);
        if (!LoadRoms({{"6b", kProgramRom}, {"234a06.2d", 0x30000}, {"234a07.1d", 0x230000}}))
            return false;
        AddPcm({.rom = 0x30000, .volume = 2400, .lowPassHz = 16'000});
        AddEventTimer(207);
        Describe({.title = "MARTIAL CHAMPION (c)KONAMI", .cpus = "Z-80", .chips = "054539", .defaultCommand = 0xD0});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardMartialChampion>;

} // namespace vorna
