/*
 * Sets up a Z-80 with a YM2151 and a 054539, whose two sample ROMs lie 200000 apart from 30000 on.
 * The pan mode is set on the YM2151's stream, so it has to follow MapOpm.
 */
#include "boards/konami/k054539_board.h"

namespace vorna {

class CBoardXexex final : public CBoardEarly054539 {
public:
    using CBoardEarly054539::CBoardEarly054539;

private:
    bool Init() override {
        SetUpZ80(5'000'000, 0x430000);
        if (!LoadRoms({{"4e.bin", kProgramRom}, {"067b06.bin", 0x30000}, {"067b07.bin", 0x230000}}))
            return false;
        MapOpm(0xEC00, 1600);
        m_pOpm.Stream().panMode = PAN_MONO_FOLD;
        AddPcm({.rom = 0x30000, .volume = 1792, .lowPassHz = 14'000});
        Describe({.title = "XEXEX (c)Konami", .cpus = "Z-80", .chips = "YM2151 054539", .defaultCommand = 0x80});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardXexex>;

} // namespace vorna
