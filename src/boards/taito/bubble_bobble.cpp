/*
 * Plays one game on a Z80 with two FM chips. A command waits in the latch at B000, and the program
 * decides when its NMI may arrive. This class answers the second FM chip and the two NMI switches,
 * and leaves other addresses to CBoardGatedNmi.
 */
#include "boards/taito/gated_nmi.h"

namespace vorna {

// A YM3526 beside the YM2203.
class CBoardBubbleBobble final : public CBoardGatedNmi {
public:
    using CBoardGatedNmi::CBoardGatedNmi;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"bb2", 0}}))
            return false;
        // MapLatch creates the deferred NMI that HoldNmi refers to, so it has to run before the
        // program does.
        MapLatch(0xB000);
        MapOpn({0x9000}, {.clock = 3'000'000, .volume = 1024});
        m_pOpl = AddOpl({.clock = 3'000'000, .volume = 230});
        m_pOpl->SetFrequencyRescale(true);
        m_pHost->SetTiming(1, 100);
        QueueStartUp({kEnableSound});
        Describe({.title = "BUBBLE BOBBLE (c)TAITO", .cpus = "Z-80", .chips = "YM2203 YM3526", .defaultCommand = 0x07});
        return true;
    }

    int Read(int address) override { return address == 0xA000 ? m_pOpl->ReadStatus() : CBoardGatedNmi::Read(address); }

    void Write(int address, int value) override {
        switch (address) {
        case 0xA000 ... 0xA001: return WriteFm(*m_pOpl, address, value);
        // The address alone decides: any value written to B001 lets the NMI through, and any value
        // written to B002 holds it off.
        case 0xB001: return HoldNmi(false);
        case 0xB002: return HoldNmi(true);
        default: return CBoardGatedNmi::Write(address, value);
        }
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardBubbleBobble>;

} // namespace vorna
