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

// The cycles that are left of one Execute call.
class CCycleBudget {
public:
    CCycleBudget() = default;
    explicit CCycleBudget(int cycles) : m_nLeft(cycles) {}

    int Left() const { return m_nLeft; }

    // Returns what it took, which for an instruction priced at 0 is up to the guard.
    int Charge(int cycles) {
        const int cost = cycles ? cycles : m_guard.Cost(m_nLeft);
        m_nLeft -= cost;
        return cost;
    }

    // Both end the slice. The second keeps what has been overdrawn already.
    void Zero() { m_nLeft = 0; }
    void SkipRest() {
        if (m_nLeft > 0)
            m_nLeft = 0;
    }

private:
    CZeroCostGuard m_guard;
    int m_nLeft = 0;
};

} // namespace vorna
