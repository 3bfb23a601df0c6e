#pragma once

namespace vorna {

// The cycle tables give some opcodes no cost, so memory full of them would never use up a budget. A guard lives for
// one Execute call and lets only so many of them in a row go free. It hears of no other instruction: a budget that
// has moved since it last looked tells it that the row was broken.
class CZeroCostGuard {
public:
    static constexpr int kFreeInARow = 64;

    // What to charge for an instruction that the tables price at 0, given the budget that is left.
    int Cost(int budget) {
        if (budget != m_nExpectedBudget)
            m_nInARow = 0;
        const int cost = m_nInARow == kFreeInARow;
        m_nInARow += 1 - cost;
        m_nExpectedBudget = budget - cost;
        return cost;
    }

private:
    int m_nInARow = 0;
    int m_nExpectedBudget = 0;
};

} // namespace vorna
