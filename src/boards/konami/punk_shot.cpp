/*
 * Sets up a Z-80 board with a YM2151 at F800 and a 053260 at FC00 through the mapping calls of its
 * base. Reads, writes and commands are left to the base classes. A failed load ends Init before
 * either chip is mapped.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

// A write to FA00 brings an NMI a millisecond later.
class CBoardPunkShot final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    bool Init() override {
        SetUpZ80(4'000'000, 0x90000);
        if (!LoadRoms({{"907f01.e8", 0}, {"907d04.d3", kSampleRom}}))
            return false;
        MapOpm({.address = 0xF800, .storesWrites = false}, {.clock = 3'579'545, .volume = 1200});
        MapPcm(0xFC00, {.clock = 15'700, .rom = kSampleRom, .volume = 819, .lowPassHz = 16'000});
        MapNmiRequest(0xFA00);
        Describe({.title = "PUNK SHOT (c)Konami", .cpus = "Z-80", .chips = "YM2151 053260", .defaultCommand = 0x80});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardPunkShot>;

} // namespace vorna
