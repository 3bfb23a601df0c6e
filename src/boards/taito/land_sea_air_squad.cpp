/*
 * Plays one game on a Z80 with a YM2203. A command waits in the latch at D000, and its NMI arrives
 * only while the program allows it.
 */
#include "boards/taito/gated_nmi.h"

namespace vorna {

// No address reaches the YM2149.
class CBoardLandSeaAirSquad final : public CBoardGatedNmi {
public:
    using CBoardGatedNmi::CBoardGatedNmi;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"A64-04.44", 0}}))
            return false;
        MapLatch(0xD000);
        MapOpn({0xA000}, {.clock = 3'000'000, .volume = 1024, .ssgGain = -60});
        AddAY8910({.clock = 1'500'000, .volume = 512});
        QueueStartUp({kEnableSound});
        Describe({.title = "LAND SEA AIR SQUAD(陸海空) (c)TAITO",
                  .cpus = "Z-80",
                  .chips = "YM2203 YM2149",
                  .defaultCommand = 0x18});
        return true;
    }

    // Any value written to D400 holds the NMI off and any value written to D800 releases it. Both
    // writes then continue to the base class like the others.
    void Write(int address, int value) override {
        switch (address) {
        case 0xD400: HoldNmi(true); break;
        case 0xD800: HoldNmi(false); break;
        }
        CBoardGatedNmi::Write(address, value);
    }
};

template BoardMaker MakeBoard<CBoardLandSeaAirSquad>;

} // namespace vorna
