#pragma once

#include "bus/memory_bus.h"

#include <string_view>

// What the M6809 took over from the M6800: the byte order, the arithmetic, and the columns of the opcode map, where an
// opcode's low four bits choose the operation.
namespace vorna::motorola {

enum ConditionCode : u8 { CC_C = 0x01, CC_V = 0x02, CC_Z = 0x04, CC_N = 0x08, CC_I = 0x10, CC_H = 0x20 };
inline constexpr int CC_NZV = CC_N | CC_Z | CC_V;
inline constexpr int CC_NZVC = CC_NZV | CC_C;

inline constexpr std::string_view kConditionCodeLetters = "__HINZVC";

// The columns of the rows 0x40 to 0x70, and of the rows 0x80 to 0xF0.
enum UnaryColumn { NEG = 0, COM = 3, LSR = 4, ROR = 6, ASR, ASL, ROL, DEC, INC = 12, TST, JMP, CLR };
enum BinaryColumn { SUB = 0, CMP, SBC, AND = 4, BIT, LD, ST, EOR, ADC, OR, ADD };

// Bits 5 and 4 of an opcode from 0x60 up.
enum Mode { IMMEDIATE, DIRECT, INDEXED, EXTENDED };

constexpr Mode ModeOf(int opcode) {
    return static_cast<Mode>(Bits(opcode, 4, 2));
}

constexpr bool IsUnary(int column) {
    return column != 0x1 && column != 0x2 && column != 0x5 && column != 0xB && column != JMP;
}

// In the rows from 0x80 up; the other columns work on bytes.
constexpr bool IsWordColumn(int column) {
    return column == 0x3 || column >= 0xC;
}

constexpr void SetFlags(u8& cc, int affected, int flags) {
    cc = (cc & ~affected) | flags;
}

// Where a template takes a type, that is the width of the operation: u8 or u16.
template <typename T>
inline constexpr int kTopBit = sizeof(T) * 8 - 1;

template <typename T>
T ReadBigEndian(CMemoryBus& bus, u16 address) {
    const u8 first = bus.Read(address);
    return sizeof(T) == 1 ? first : first << 8 | bus.Read(address + 1);
}

template <typename T>
void WriteBigEndian(CMemoryBus& bus, u16 address, T value) {
    if constexpr (sizeof(T) == 2)
        bus.Write(address++, value >> 8);
    bus.Write(address, value);
}

template <typename T>
constexpr int NZ(T value) {
    return (value >> (kTopBit<T> - 3) & CC_N) | (value == 0) * CC_Z;
}

// What loads, stores and logic do with a value.
template <typename T>
constexpr T Move(u8& cc, T value) {
    SetFlags(cc, CC_NZV, NZ(value));
    return value;
}

// `wide` is the sum or difference of the two before it is cut to size. The three differ where a bit took a carry.
template <typename T>
constexpr T Arithmetic(u8& cc, T left, T right, int wide) {
    const int carries = (left ^ right ^ wide) >> kTopBit<T> & 3; // into the top bit, and out of it
    SetFlags(cc, CC_NZVC, NZ<T>(wide) | ((carries ^ carries << 1) & CC_V) | carries >> 1);
    return wide;
}

template <typename T>
constexpr T Add(u8& cc, T left, T right, int carry = 0) {
    const int sum = left + right + carry;
    if constexpr (sizeof(T) == 1)
        SetFlags(cc, CC_H, (left ^ right ^ sum) << 1 & CC_H);
    return Arithmetic(cc, left, right, sum);
}

template <typename T>
constexpr T Subtract(u8& cc, T left, T right, int borrow = 0) {
    return Arithmetic(cc, left, right, left - right - borrow);
}

template <typename T>
constexpr T ShiftLeft(u8& cc, T value, int lowBit = 0) {
    return Arithmetic(cc, value, value, value << 1 | lowBit);
}

// Leaves V alone.
template <typename T>
constexpr T ShiftRight(u8& cc, T value, int topBit = 0) {
    const T result = value >> 1 | topBit << kTopBit<T>;
    SetFlags(cc, CC_N | CC_Z | CC_C, NZ(result) | (value & CC_C));
    return result;
}

constexpr u8 Count(u8& cc, u8 result, u8 overflow) {
    SetFlags(cc, CC_NZV, NZ(result) | (result == overflow) * CC_V);
    return result;
}

// With the M6809's flags: the M6800 also sets V in a right shift and clears C in TST.
template <int column>
constexpr u8 Unary(u8& cc, u8 value) {
    switch (column) {
    case NEG: return Subtract<u8>(cc, 0, value);
    case COM: cc |= CC_C; return Move<u8>(cc, ~value);
    case LSR: return ShiftRight(cc, value);
    case ROR: return ShiftRight(cc, value, cc & CC_C);
    case ASR: return ShiftRight(cc, value, value >> 7);
    case ASL: return ShiftLeft(cc, value);
    case ROL: return ShiftLeft(cc, value, cc & CC_C);
    case DEC: return Count(cc, value - 1, 0x7F);
    case INC: return Count(cc, value + 1, 0x80);
    case CLR: SetFlags(cc, CC_NZVC, CC_Z); return 0;
    default: return Move(cc, value); // TST
    }
}

template <int column>
constexpr void Binary(u8& cc, u8& accumulator, u8 operand) {
    switch (column) {
    case SUB: accumulator = Subtract(cc, accumulator, operand); break;
    case CMP: Subtract(cc, accumulator, operand); break;
    case SBC: accumulator = Subtract(cc, accumulator, operand, cc & CC_C); break;
    case AND: accumulator = Move<u8>(cc, accumulator & operand); break;
    case BIT: Move<u8>(cc, accumulator & operand); break;
    case LD: accumulator = Move(cc, operand); break;
    case EOR: accumulator = Move<u8>(cc, accumulator ^ operand); break;
    case ADC: accumulator = Add(cc, accumulator, operand, cc & CC_C); break;
    case OR: accumulator = Move<u8>(cc, accumulator | operand); break;
    case ADD: accumulator = Add(cc, accumulator, operand); break;
    }
}

constexpr u8 DecimalAdjust(u8& cc, u8 a) {
    int correction = 0;
    if ((a & 0x0F) > 9 || cc & CC_H)
        correction = 0x06;
    if (a > 0x99 || cc & CC_C) {
        correction |= 0x60;
        cc |= CC_C;
    }
    return Move<u8>(cc, a + correction);
}

// The branches come in pairs, of which the odd column is taken on a condition and the even one on its opposite.
template <int column>
constexpr bool BranchTaken(u8 cc) {
    const bool less = Bit(cc, 3) != Bit(cc, 1);
    bool holds = false;
    switch (column | 1) {
    case 0x1: break;                             // BRN
    case 0x3: holds = cc & (CC_C | CC_Z); break; // BLS
    case 0x5: holds = cc & CC_C; break;          // BCS
    case 0x7: holds = cc & CC_Z; break;          // BEQ
    case 0x9: holds = cc & CC_V; break;          // BVS
    case 0xB: holds = cc & CC_N; break;          // BMI
    case 0xD: holds = less; break;               // BLT
    case 0xF: holds = less || cc & CC_Z; break;  // BLE
    }
    return column & 1 ? holds : !holds;
}

} // namespace vorna::motorola
