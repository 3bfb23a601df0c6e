#pragma once

#include "cpu/state_entries.h"

namespace vorna {

// The codes that setIrqLine takes.
enum M6502Request { M6502_IRQ = 1, M6502_NMI = 2 };

struct M6502State {
    u8 a = 0;
    u8 p = 0;
    u8 x = 0;
    u8 y = 0;
    u8 s = 0;
    u8 pending = 0;        // M6502Request bits; a request stays here until it is served
    bool irqDelay = false; // one more instruction runs first
    u16 pc = 0;
    s32 icount = 0; // what is left of the last budget
    DebugSwitches debug;
    CMemoryBus* bus = nullptr;
};

// The NMOS part's documented instructions. Unlike the other cores' its execute entry always returns 0.
extern const CpuCore kM6502Core;

} // namespace vorna
