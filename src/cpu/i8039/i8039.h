#pragma once

#include "cpu/state_entries.h"
#include "cpu/zero_cost_guard.h"

namespace vorna {

// The port numbers of the pins. The external data memory of MOVX has the numbers 0x00 to 0xFF.
enum I8039Port {
    I8039_P1 = 0x101,
    I8039_P2 = 0x102,
    I8039_P4 = 0x104, // the first of the expander's four
    I8039_T0 = 0x110,
    I8039_T1 = 0x111,
    I8039_BUS = 0x120,
};

struct I8039State {
    u16 pc = 0;
    u8 a = 0;
    u8 psw = 0; // its low three bits are the stack pointer
    bool f1 = false;
    u16 memoryBank = 0; // 0 or 0x800, as SEL MB chose

    u8 pending = 0;       // the requests since the last instruction began
    bool irqLine = false; // from the first request until reset, since no board ever withdraws one
    bool inInterrupt = false;
    bool extIntEnable = false;
    bool timerIntEnable = false;

    u8 timer = 0;
    u8 prescaler = 0;
    u8 t1Level = 0; // as the event counter last saw it
    bool timerFlag = false;
    bool timerOn = false;
    bool counterOn = false;
    CZeroCostGuard freeOpcodes;

    DebugSwitches debug;
    CMemoryBus* bus = nullptr;
    std::array<u8, 128> ram{}; // register bank 0 at 0, the stack at 8, register bank 1 at 24
};

// Counts machine cycles. Every code given to setIrqLine raises the external interrupt.
extern const CpuCore kI8039Core;

} // namespace vorna
