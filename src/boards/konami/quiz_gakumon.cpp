/*
 * Sets up a Z-80 with a YM2151 and a 053260 through the base's mapping calls. Writes to the 053260
 * are caught before the base sees them, while other writes go on to it.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

class CBoardQuizGakumon final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    bool Init() override {
        SetUpZ80(3'579'545, 0x210000);
        if (!LoadRoms({{"248a01.bin", 0}, {"248a06.bin", kSampleRom}}))
            return false;
        MapOpm({.address = 0xF800, .storesWrites = false}, {.clock = 3'579'545, .volume = 2000});
        MapPcm(0xFA00, {.clock = 31'400, .rom = kSampleRom, .volume = 1200, .lowPassHz = 16'000});
        Describe({.title = "クイズ学問のススメ(QUIZ GAKUMON NO SUSUME) (c)Konami",
                  .cpus = "Z-80",
                  .chips = "YM2151 053260",
                  .defaultCommand = 0xC0});
        return true;
    }

    // Keeps no copy of what goes to the chips.
    void Write(int address, int value) override {
        // The low byte of the address is the register, so a write to FA28 goes to register 28.
        if (IsPcm(address))
            return K053260_Write(*m_pPcm, address & 0xFF, value);
        CBoardOpm053260::Write(address, value);
    }
};

template BoardMaker MakeBoard<CBoardQuizGakumon>;

} // namespace vorna
