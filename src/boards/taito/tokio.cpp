/*
 * Plays one title on a Z80 with a YM2203 and a latch whose NMI the program switches. Init maps the
 * hardware, and Write then turns stores at A000 and A800 into holding and releasing the NMI.
 */
#include "boards/taito/gated_nmi.h"

namespace vorna {

class CBoardTokio final : public CBoardGatedNmi {
public:
    using CBoardGatedNmi::CBoardGatedNmi;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x90, 0xE0)});
        if (!LoadRoms({{"A7107.256", 0}}))
            return false;
        MapLatch(0x9000);
        MapOpn({0xB000}, {.clock = 3'000'000, .volume = 2048, .ssgGain = -140});
        QueueStartUp({kEnableSound});
        Describe(
            {.title = "TOKIO(SCRAMBLE FORMATION) (c)TAITO", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x1A});
        return true;
    }

    void Write(int address, int value) override {
        switch (address) {
        // The address alone decides; the value is ignored here but still reaches the base class
        // below.
        case 0xA000: HoldNmi(true); break;
        case 0xA800: HoldNmi(false); break;
        }
        CBoardGatedNmi::Write(address, value);
    }
};

template BoardMaker MakeBoard<CBoardTokio>;

} // namespace vorna
