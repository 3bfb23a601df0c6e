#pragma once

#include "cpu/cpu_core.h"
#include "cpu/state_entries.h"
#include "cpu/zero_cost_guard.h"

namespace vorna {

// What setIrqLine takes. A request stays until its routine is entered.
inline constexpr int kH6280Nmi = 1;
inline constexpr int kH6280Irq1 = 3;
inline constexpr int kH6280Irq2 = 4;

struct H6280State {
    u16 pc = 0;
    u8 sp = 0;
    u8 a = 0, x = 0, y = 0;
    u8 p = 0;                // NVTBDIZC
    std::array<u8, 8> mmr{}; // the physical bank behind each 8 KB of the logical space

    u8 irqMask = 0;    // bit 0 holds back IRQ2, bit 1 IRQ1 and bit 2 the timer
    u8 irqPending = 0; // the requests, in the same bits
    bool nmiPending = false;
    bool busy = false;       // in the midst of its work, where a request has to wait for the end of the instruction
    int extraCycles = 0;     // of interrupt entries that no budget has paid for yet
    int transferBacklog = 0; // the cycles of block transfers, less the budgets since
    CZeroCostGuard freeOpcodes;

    bool timerEnable = false;
    u8 timerReload = 0;
    int timerCount = 0;
    int timerCycles = 0; // towards the next step of timerCount

    CMemoryBus* bus = nullptr;
    DebugSwitches debug;

    u32 Physical(u16 address) const { return mmr[address >> 13] << 13 | (address & 0x1FFF); }
};

extern const CpuCore kH6280Core;

// The on-chip registers of the running CPU, for the board to call from its memory handlers.

// Offset 0 is the count, and sets the reload value too; offset 1 is the enable bit.
int H6280_ReadTimer(int offset);
void H6280_WriteTimer(int offset, int value);

// Offset 0 is the mask; offset 1 reads the requests, and a write to it acknowledges the timer's.
int H6280_ReadIrqRegister(int offset);
void H6280_WriteIrqRegister(int offset, int value);

} // namespace vorna
