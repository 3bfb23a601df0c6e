#pragma once

#include "cpu/state_entries.h"
#include "cpu/zero_cost_guard.h"

namespace vorna {

// The bits of M6809State::pending, and the codes that setIrqLine takes.
enum M6809Pending { M6809_IRQ = 0x01, M6809_FIRQ = 0x02, M6809_NMI = 0x04, M6809_CWAI = 0x08, M6809_SYNC = 0x10 };

struct M6809State {
    u16 pc = 0;
    u16 u = 0;
    u16 s = 0;
    u16 x = 0;
    u16 y = 0;
    u8 dp = 0;
    u8 a = 0;
    u8 b = 0;
    u8 cc = 0;
    u8 pending = 0;           // a request stays here until it is served
    bool stacked = false;     // CWAI has pushed the frame for the next interrupt
    u16 effectiveAddress = 0; // the last one, which an undefined post-byte uses again
    CZeroCostGuard freeOpcodes;
    DebugSwitches debug;
    CMemoryBus* bus = nullptr;
};

extern const CpuCore kM6809Core;

} // namespace vorna
