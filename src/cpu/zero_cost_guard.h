#pragma once

namespace vorna {

// The cycle tables give some opcodes no cost, so memory full of them would never use up a budget. A CPU runs at most
// one of them for every cycle that passes, after a first run of kFirstRun: the cycles of its other instructions and
// interrupt entries, and those that it waits, in WAI, SYNC or a jump to itself. One that the bound refuses costs a
// cycle, and that cycle earns nothing. The guard lives in a core's registers, so that it goes with its CPU through
// Execute calls, interrupts and context switches; a CPU whose registers are all 0 has its first run still ahead. The
// budget of an Execute call does the counting (cpu/dispatch.h); the guard keeps what is left between calls.
//
// What a CPU saves up is capped at kMostSaved. Without a cap, a long stretch of ordinary code would pay for a stall
// of any length later on. The price: a run of more than kFirstRun + kMostSaved free opcodes in a row is charged past
// that point, even where the cycles before it would have paid for all of it. Only blank or runaway ROM does that.
class CZeroCostGuard {
public:
    static constexpr int kFirstRun = 64;
    static constexpr int kMostSaved = 0x10000;
    static constexpr int kMostRoom = kFirstRun + kMostSaved;

    // How many free opcodes may run before one is charged.
    int Room() const { return kFirstRun - m_nLead; }
    void SetRoom(int room) { m_nLead = kFirstRun - room; }

private:
    int m_nLead = 0; // the free opcodes run, less the cycles earned
};

} // namespace vorna
