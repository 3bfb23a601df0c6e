#pragma once

#include <algorithm>

namespace vorna {

// The cycle tables give some opcodes no cost, so memory full of them would never use up a budget. Over its whole life
// a CPU runs at most one of them for every cycle that it has charged, after a first run of kFirstRun: one that the
// bound refuses costs a cycle, and that cycle earns nothing. The guard lives in a core's registers, so that it goes
// with its CPU through Execute calls, interrupts and context switches; a CPU whose registers are all 0 has its first
// run still ahead. Savings are capped, so that a long stretch of ordinary code cannot buy a long stall either.
class CZeroCostGuard {
public:
    static constexpr int kFirstRun = 64;
    static constexpr int kMostSaved = 0x10000;

    // Cycles charged to priced instructions and interrupts.
    void Earn(int cycles) { m_nLead = std::max(m_nLead, cycles - kMostSaved) - cycles; }

    // What to charge for an instruction that the tables price at 0.
    int Cost() {
        if (m_nLead >= kFirstRun)
            return 1;
        ++m_nLead;
        return 0;
    }

private:
    int m_nLead = 0; // the free opcodes run, less the cycles charged
};

} // namespace vorna
