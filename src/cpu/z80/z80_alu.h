#pragma once

#include "common/types.h"

#include <array>
#include <bit>

// The Z80's arithmetic. Each operation returns its result and leaves its flags in `f`.
namespace vorna::z80 {

inline constexpr u8 kS = 0x80, kZ = 0x40, kH = 0x10, kPV = 0x04, kN = 0x02, kC = 0x01;

// The chip copies bits 5 and 3 of most results into F. Here only DAA does; the other operations clear or keep them.
inline constexpr u8 kYX = 0x28;

constexpr std::array<u8, 256> MakeFlagTable(u8 evenParityFlag) {
    std::array<u8, 256> flags{};
    for (unsigned value = 0; value < flags.size(); ++value)
        flags[value] = (value & kS) | (value == 0 ? kZ : 0) | (std::popcount(value) % 2 == 0 ? evenParityFlag : 0);
    return flags;
}
inline constexpr auto Z80_FlagsSZ = MakeFlagTable(0);
inline constexpr auto Z80_FlagsSZP = MakeFlagTable(kPV);

// H, V and C of a sum or difference. Bit n of the index is the carry or borrow into bit n of its top byte, and an
// overflow is a carry into the sign bit that differs from the carry out of it.
inline constexpr auto kCarryFlags = [] {
    std::array<u8, 512> flags{};
    for (int carries = 0; carries < std::ssize(flags); ++carries)
        flags[carries] = (carries & kH) | (Bit(carries, 7) != Bit(carries, 8) ? kPV : 0) | Bit(carries, 8);
    return flags;
}();

constexpr u8 CarryFlags(unsigned carries) {
    return kCarryFlags[carries % kCarryFlags.size()];
}

constexpr u8 Add(u8& f, u8 a, u8 b, int carry = 0) {
    const int sum = a + b + carry;
    f = Z80_FlagsSZ[sum & 0xFF] | CarryFlags(a ^ b ^ sum);
    return sum;
}

constexpr u8 Subtract(u8& f, u8 a, u8 b, int borrow = 0) {
    const int difference = a - b - borrow;
    f = Z80_FlagsSZ[difference & 0xFF] | CarryFlags(a ^ b ^ difference) | kN;
    return difference;
}

constexpr u8 Logical(u8& f, u8 result, u8 otherFlags = 0) {
    f = Z80_FlagsSZP[result] | otherFlags;
    return result;
}

enum AluKind { ALU_ADD, ALU_ADC, ALU_SUB, ALU_SBC, ALU_AND, ALU_XOR, ALU_OR, ALU_CP };

template <int kind>
constexpr u8 Alu(u8& f, u8 a, u8 b) {
    switch (kind) {
    case ALU_ADD: return Add(f, a, b);
    case ALU_ADC: return Add(f, a, b, f & kC);
    case ALU_SUB: return Subtract(f, a, b);
    case ALU_SBC: return Subtract(f, a, b, f & kC);
    case ALU_AND: return Logical(f, a & b, kH);
    case ALU_XOR: return Logical(f, a ^ b);
    case ALU_OR: return Logical(f, a | b);
    default: Subtract(f, a, b); return a;
    }
}

constexpr u8 Increment(u8& f, u8 value) {
    const u8 result = value + 1;
    f = (f & kC) | Z80_FlagsSZ[result] | ((value ^ result) & kH) | (result == 0x80 ? kPV : 0);
    return result;
}

constexpr u8 Decrement(u8& f, u8 value) {
    const u8 result = value - 1;
    f = (f & kC) | Z80_FlagsSZ[result] | ((value ^ result) & kH) | (result == 0x7F ? kPV : 0) | kN;
    return result;
}

constexpr u8 DecimalAdjust(u8& f, u8 a) {
    const bool carry = (f & kC) || a > 0x99;
    const int correction = (carry ? 0x60 : 0) | ((f & kH) || (a & 0x0F) > 9 ? 0x06 : 0);
    const u8 result = f & kN ? a - correction : a + correction;
    return Logical(f, result, (result & kYX) | ((a ^ result) & kH) | (f & kN) | carry);
}

constexpr u16 AddWords(u8& f, u16 a, u16 b) {
    const int sum = a + b;
    f = (f & (kS | kZ | kPV)) | (CarryFlags((a ^ b ^ sum) >> 8) & (kH | kC));
    return sum;
}

// ADC HL and SBC HL.
constexpr u16 AddWordsWithCarry(u8& f, u16 a, u16 b, bool subtract) {
    const int result = subtract ? a - b - (f & kC) : a + b + (f & kC);
    f = (result >> 8 & kS) | (result & 0xFFFF ? 0 : kZ) | CarryFlags((a ^ b ^ result) >> 8) | (subtract ? kN : 0);
    return result;
}

// Even kinds move left and odd ones right; beyond that they differ only in the bit that comes in.
enum ShiftKind { SHIFT_RLC, SHIFT_RRC, SHIFT_RL, SHIFT_RR, SHIFT_SLA, SHIFT_SRA, SHIFT_SLL, SHIFT_SRL };

template <int kind>
constexpr int BitShiftedIn(u8 f, u8 value) {
    switch (kind) {
    case SHIFT_RLC:
    case SHIFT_SRA: return Bit(value, 7);
    case SHIFT_RRC: return Bit(value, 0);
    case SHIFT_RL:
    case SHIFT_RR: return f & kC;
    default: return kind == SHIFT_SLL;
    }
}

template <int kind>
constexpr u8 Shift(u8& f, u8 value) {
    const int in = BitShiftedIn<kind>(f, value);
    return kind % 2 == 0 ? Logical(f, value << 1 | in, Bit(value, 7)) : Logical(f, value >> 1 | in << 7, Bit(value, 0));
}

// RLCA, RRCA, RLA and RRA.
template <int kind>
constexpr u8 RotateAccumulator(u8& f, u8 a) {
    u8 shiftFlags = f;
    const u8 result = Shift<kind>(shiftFlags, a);
    f = (f & ~(kH | kN | kC)) | (shiftFlags & kC);
    return result;
}

constexpr void TestBit(u8& f, u8 value, int bit) {
    f = Z80_FlagsSZ[value & 1 << bit] | kH | (f & kC);
}

} // namespace vorna::z80
