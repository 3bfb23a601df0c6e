#pragma once

#include "boards/taito/comm_latch.h"

namespace vorna {

// The latch and a YM2203, whose SSG port A selects the program bank. The program polls for commands.
class CBoardPortBankedOpn : public CBoardCommLatch<CBoardMappedOpn> {
public:
    using CBoardCommLatch::CBoardCommLatch;

protected:
    struct Wiring {
        int opn = 0x9000;
        int latch = 0xA000;
        int volume = 0;
    };

    void AddOpnAndLatch(const Wiring& wiring) {
        MapOpn({wiring.opn}, {.clock = 3'000'000, .volume = wiring.volume, .ssgGain = -80});
        MapLatch(wiring.latch, IRQKIND_NONE);
        QueueStartUp({kEnableSound});
    }

private:
    int ChipEvent(int chip, const Event& event) override {
        if (event.code == CHIP_EVENT_FM_PORT && event.direction == PORT_WRITE && event.port == PORT_A)
            SetBank(event.value & 3);
        return CBoardCommLatch::ChipEvent(chip, event);
    }
};

} // namespace vorna
