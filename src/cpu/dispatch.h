#pragma once

#include "cpu/zero_cost_guard.h"

#include <algorithm>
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

// The cycles that are left of one Execute call, and what it may still run free. Only the cycles that the call was
// given pass: what its last instruction takes beyond them the host drops, and they earn nothing. So the room for free
// opcodes is counted against the budget: it is m_nFreeBase less the cycles left, or less none once they are
// overdrawn, and moves only at a free opcode or a skip. A priced instruction stays one subtraction. A core settles
// before its Execute returns, which hands the room back to the CPU's guard.
class CCycleBudget {
public:
    CCycleBudget() = default;
    CCycleBudget(int cycles, CZeroCostGuard& guard)
        : m_nLeft(cycles), m_nFreeBase(guard.Room() + cycles), m_pGuard(&guard) {}

    int Left() const { return m_nLeft; }

    // Returns what it took, which for an instruction priced at 0 is up to the guard.
    int Charge(int cycles) {
        if (!cycles)
            return ChargeFreeOpcode();
        m_nLeft -= cycles;
        return cycles;
    }

    // Cycles that are priced, however few: an interrupt entry that the last call left to this one.
    void Spend(int cycles) { m_nLeft -= cycles; }

    // Both end the slice, and what they skip earns nothing. The second keeps what has been overdrawn already.
    void Zero() {
        m_nFreeBase -= Passing();
        m_nLeft = 0;
    }
    void SkipRest() {
        if (m_nLeft > 0)
            Zero();
    }

    void Settle() const { m_pGuard->SetRoom(Room()); }

private:
    // What is left of the cycles that pass.
    int Passing() const { return m_nLeft > 0 ? m_nLeft : 0; }
    int Room() const { return std::min(m_nFreeBase - Passing(), CZeroCostGuard::kMostRoom); }

    // A free opcode uses up room; a refused one costs a cycle instead, which leaves the room as it is. The first
    // touches nothing but the room, for memory full of free opcodes waits on nothing else.
    int ChargeFreeOpcode() {
        const int passing = Passing();
        const int room = m_nFreeBase - passing;
        if (room > 0) [[likely]] {
            if (room > CZeroCostGuard::kMostRoom) [[unlikely]]
                m_nFreeBase = passing + CZeroCostGuard::kMostRoom;
            --m_nFreeBase;
            return 0;
        }
        m_nFreeBase -= passing > 0;
        --m_nLeft;
        return 1;
    }

    int m_nLeft = 0;
    int m_nFreeBase = 0; // the room, plus the cycles left that pass
    CZeroCostGuard* m_pGuard = nullptr;
};

} // namespace vorna
