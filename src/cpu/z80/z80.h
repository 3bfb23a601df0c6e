#pragma once

#include "cpu/cpu_core.h"
#include "cpu/state_entries.h"

namespace vorna {

// What setIrqLine takes. Any other code requests a maskable interrupt and is what the device puts on the data bus: an
// opcode in mode 0 (for JP and CALL, in bits 16-23 above the target), the low byte of the vector's address in mode 2.
// A request stays until it is accepted; a second one replaces it.
inline constexpr int kZ80NoInterrupt = -1;
inline constexpr int kZ80Nmi = -2;
inline constexpr int kZ80Irq = -1000; // from a device that leaves the data bus alone

struct Z80State {
    u16 af = 0, bc = 0, de = 0, hl = 0;
    u16 ix = 0, iy = 0, pc = 0, sp = 0;
    u16 af2 = 0, bc2 = 0, de2 = 0, hl2 = 0;
    bool iff1 = false;
    bool iff2 = false;
    bool halted = false; // pc stays on the HALT meanwhile
    u8 im = 0;
    u8 i = 0;
    u8 r = 0;  // counts opcode fetches; bits 0-6 are those of R
    u8 r7 = 0; // bit 7 is that of R, which only LD R,A changes
    bool nmiPending = false;
    int irqVector = 0; // the code of the pending request, or kZ80NoInterrupt
    CMemoryBus* bus = nullptr;
    DebugSwitches debug;
};

extern const CpuCore kZ80Core;

} // namespace vorna
