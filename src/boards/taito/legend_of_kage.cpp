/*
 * Plays one title on a Z80 with two YM2203 and a latch whose NMI the program gates itself. Init
 * loads the ROM and holds the NMI; after that, Write releases it on B001 and holds it again on
 * B002.
 */
#include "boards/taito/gated_nmi.h"

namespace vorna {

// Two YM2203. The NMI is held off from the start.
class CBoardLegendOfKage final : public CBoardGatedNmi {
public:
    using CBoardGatedNmi::CBoardGatedNmi;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"A54-04.54", 0}}))
            return false;
        MapLatch(0xB000);
        // Write drops what the program stores at B000, so the program cannot overwrite this byte.
        m_pMemory[0xB000] = kEnableSound;
        HoldNmi(true);
        // One address for each of the two chips.
        MapOpn({0x9000, 0xA000}, {.clock = 4'000'000, .volume = 1024, .ssgGain = -80});
        QueueStartUp({kEnableSound});
        Describe({.title = "LEGEND OF KAGE(影の伝説) (c)TAITO",
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x14});
        return true;
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xB000: return; // the answer to the main CPU
        case 0xB001: return HoldNmi(false);
        case 0xB002: return HoldNmi(true);
        default: return CBoardGatedNmi::Write(address, value);
        }
    }
};

template BoardMaker MakeBoard<CBoardLegendOfKage>;

} // namespace vorna
