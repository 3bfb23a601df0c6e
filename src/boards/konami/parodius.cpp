/*
 * Sets up the 053260 board with a YM2151 and wires that chip's interrupt to the NMI, so its timers
 * and not a board timer pace the program; the base classes do the decoding.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

// The YM2151's timers drive the NMI.
class CBoardParodius final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    bool Init() override {
        SetUpZ80(3'579'545, 0x230000);
        if (!LoadRoms({{"955e03.bin", 0}, {"955d04.bin", kSampleRom}}))
            return false;
        MapOpm({.address = 0xF800}, {.clock = 3'579'545, .volume = 1433});
        // This address is also where commands go, since the base class latches them at the chip's
        // first register.
        MapPcm(0xFC00, {.clock = 31'400, .rom = kSampleRom, .volume = 860, .lowPassHz = 16'000});
        WireFmIrq(IRQKIND_NMI);
        m_pHost->SetStartDelay(1200, false);
        Describe({.title = "パロディウスだ！(PARODIUS) (c)KONAMI 1990",
                  .cpus = "Z-80",
                  .chips = "YM2151 053260",
                  .defaultCommand = 0x80,
                  .stopCode = 0xFF});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardParodius>;

} // namespace vorna
