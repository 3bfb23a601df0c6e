#pragma once

#include "cpu/zero_cost_guard.h"

#include <array>
#include <utility>

namespace vorna {

// A core writes its decoder once, as a template over the opcode, and leaves the decoding to the compiler. This makes
// the table of the 256 handlers that remain: MakeHandlers([]<int opcode>() { return &Step<opcode>; }).
template <typename HandlerOf>
constexpr auto MakeHandlers(HandlerOf handlerOf) {
    const auto make = [&]<int... opcodes>(std::integer_sequence<int, opcodes...>) {
        return std::array{handlerOf.template operator()<opcodes>()...};
    };
    return make(std::make_integer_sequence<int, 256>());
}

// The cycles that are left of one Execute call. What it charges, the running CPU's guard earns; a core settles with
// the guard before its Execute returns.
class CCycleBudget {
public:
    CCycleBudget() = default;
    CCycleBudget(int cycles, CZeroCostGuard& guard) : m_nLeft(cycles), m_nUnsettled(cycles), m_pGuard(&guard) {}

    int Left() const { return m_nLeft; }

    // Returns what it took, which for an instruction priced at 0 is up to the guard.
    int Charge(int cycles) {
        const int cost = cycles ? cycles : ChargeFreeOpcode();
        m_nLeft -= cost;
        return cost;
    }

    // Both end the slice, and what they skip is not charged. The second keeps what has been overdrawn already.
    void Zero() { Skip(m_nLeft); }
    void SkipRest() {
        if (m_nLeft > 0)
            Skip(m_nLeft);
    }

    void Settle() {
        m_pGuard->Earn(m_nUnsettled - m_nLeft);
        m_nUnsettled = m_nLeft;
    }

private:
    int ChargeFreeOpcode() {
        Settle();
        const int cost = m_pGuard->Cost();
        m_nUnsettled -= cost; // earns nothing
        return cost;
    }

    void Skip(int cycles) {
        m_nLeft -= cycles;
        m_nUnsettled -= cycles;
    }

    int m_nLeft = 0;
    int m_nUnsettled = 0; // what was left when the guard last heard
    CZeroCostGuard* m_pGuard = nullptr;
};

} // namespace vorna
