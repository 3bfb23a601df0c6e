/*
 * Sets up a Z-80 with a YM2151 at A000 and a 053260 at C000, leaving bus accesses and commands to
 * the base. The YM2151's data address is given outright as A001, next to its register address.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

class CBoardTrigon final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x210000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"939e01.bin", 0}, {"939a04.bin", kSampleRom}}))
            return false;
        MapOpm({.address = 0xA000, .data = 0xA001}, {.clock = 3'580'000, .volume = 3800});
        MapPcm(0xC000, {.clock = 31'400, .rom = kSampleRom, .volume = 2048, .lowPassHz = 16'000});
        Describe({.title = "TRIGON (c)KONAMI 1990", .cpus = "Z-80", .chips = "YM2151 053260", .defaultCommand = 0x80});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardTrigon>;

} // namespace vorna
