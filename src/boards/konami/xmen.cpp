#include "boards/konami/k054539_board.h"

namespace vorna {

// The one sample ROM shows in both halves of the 054539's space.
class CBoardXMen final : public CBoardEarly054539 {
public:
    using CBoardEarly054539::CBoardEarly054539;

private:
    bool Init() override {
        SetUpZ80(4'200'000, 0x430000);
        if (!LoadRoms({{"065a01.bin", kProgramRom}, {"065a06.bin", 0x30000}, {"065a06.bin", 0x230000}}))
            return false;
        MapOpm(0xE800, 2268);
        AddPcm({.rom = 0x30000, .volume = 4600, .lowPassHz = 14'000});
        Describe({.title = "XMEN (c)Konami", .cpus = "Z-80", .chips = "YM2151 054539", .defaultCommand = 0xD0});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardXMen>;

} // namespace vorna
