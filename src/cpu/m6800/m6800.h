#pragma once

#include "cpu/state_entries.h"
#include "cpu/zero_cost_guard.h"

namespace vorna {

// The bits of M6800State::pending, and the codes that setIrqLine takes. OCI is the output compare interrupt.
enum M6800Pending { M6800_IRQ = 0x01, M6800_NMI = 0x02, M6800_OCI = 0x04, M6800_WAI = 0x08 };

struct M6800State {
    u16 pc = 0;
    u16 s = 0; // points at the next free byte
    u16 x = 0;
    u8 a = 0;
    u8 b = 0;
    u8 cc = 0;
    u8 pending = 0; // a request stays here until it is served
    CZeroCostGuard freeOpcodes;
    DebugSwitches debug;
    CMemoryBus* bus = nullptr;

    // The two top bits do not exist and read as 1.
    u8 ReadCc() const { return cc | 0xC0; }
};

// One core for the whole family: it has the instructions of the MC6800, the MC6801 and the HD6301 together.
extern const CpuCore kM6800Core;

} // namespace vorna
