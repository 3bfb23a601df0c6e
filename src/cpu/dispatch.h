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

// The cycles that are left of one Execute call, and what it may still run free. Every cycle that the call was given
// passes, whether the CPU runs it or waits it out, and earns room for a free opcode: but what its last instruction
// takes beyond them the host drops, and that earns nothing. So the room is counted against the budget: it is what the
// call ends with if it runs its cycles out, less the cycles left, or less none once they are overdrawn, and it moves
// only at a free opcode. A priced instruction stays one subtraction. A core settles before its Execute returns, which
// hands the room back to the CPU's guard.
class CCycleBudget {
public:
    CCycleBudget() = default;
    CCycleBudget(int cycles, CZeroCostGuard& guard)
        : m_nLeft(cycles), m_nRoomAtEnd(guard.Room() + cycles), m_pGuard(&guard) {}

    // A call that the CPU spends waiting, whose cycles all pass.
    static int Wait(int cycles, CZeroCostGuard& guard) {
        CCycleBudget budget(cycles, guard);
        budget.Zero();
        budget.Settle();
        return cycles;
    }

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

    // Both end the slice for a CPU that waits, and what they skip passes as if it had run. The second keeps what has
    // been overdrawn already.
    void Zero() { m_nLeft = 0; }
    void SkipRest() {
        if (m_nLeft > 0)
            Zero();
    }

    void Settle() const { m_pGuard->SetRoom(Room()); }

private:
    // What is left of the cycles that pass.
    int Passing() const { return m_nLeft > 0 ? m_nLeft : 0; }
    int Room() const { return std::min(m_nRoomAtEnd - Passing(), CZeroCostGuard::kMostRoom); }

    // A free opcode uses up room. A refused one costs a cycle instead, which passes but earns nothing, and leaves the
    // room as it is. The first touches nothing but the room, for memory full of free opcodes waits on nothing else.
    int ChargeFreeOpcode() {
        const int passing = Passing();
        const int room = m_nRoomAtEnd - passing;
        if (room > 0) [[likely]] {
            if (room > CZeroCostGuard::kMostRoom) [[unlikely]]
                m_nRoomAtEnd = passing + CZeroCostGuard::kMostRoom;
            --m_nRoomAtEnd;
            return 0;
        }
        if (passing > 0)
            --m_nRoomAtEnd;
        --m_nLeft;
        return 1;
    }

    int m_nLeft = 0;
    int m_nRoomAtEnd = 0; // the room once the cycles left have passed: the room, plus those cycles
    CZeroCostGuard* m_pGuard = nullptr;
};

} // namespace vorna
