#pragma once

#include "common/types.h"

#include <array>

// How the Z80's opcodes are laid out, and what they cost.
namespace vorna::z80 {

// An opcode is xxyyyzzz: x and z select the operation, y and z name 8-bit operands, and y splits into ppq where p
// names a register pair.
struct Opcode {
    constexpr explicit Opcode(int op) : x(Bits(op, 6, 2)), y(Bits(op, 3, 3)), z(Bits(op, 0, 3)), p(y / 2), q(y % 2) {}

    int x, y, z, p, q;
};

enum Operand { REG_B, REG_C, REG_D, REG_E, REG_H, REG_L, AT_HL, REG_A };

inline constexpr u8 kNop = 0x00, kLdSp = 0x31, kHalt = 0x76, kJp = 0xC3, kCall = 0xCD, kEi = 0xFB, kRst38 = 0xFF;
inline constexpr u8 kPrefixBits = 0xCB, kPrefixIx = 0xDD, kPrefixExtended = 0xED, kPrefixIy = 0xFD;

// What a DD or FD prefix makes of a main-page instruction.
enum class IndexForm {
    None,
    Memory, // (HL) becomes (IX+d), and H and L stay themselves
    Half,   // H and L become IXh and IXl
    Pair,   // HL becomes IX
};

constexpr IndexForm IndexFormOf(int op) {
    for (const int withHl : {0x09, 0x19, 0x21, 0x22, 0x23, 0x29, 0x2A, 0x2B, 0x39, 0xE1, 0xE3, 0xE5, 0xE9, 0xF9})
        if (op == withHl)
            return IndexForm::Pair;
    if (op == kPrefixBits)
        return IndexForm::Memory;
    if (op == kHalt)
        return IndexForm::None;

    const Opcode o(op);
    const bool yIsOperand = o.x == 1 || (o.x == 0 && InRange(o.z, 4, 6));
    const bool zIsOperand = o.x == 1 || o.x == 2;
    const auto names = [&](Operand operand) {
        return (yIsOperand && o.y == operand) || (zIsOperand && o.z == operand);
    };
    if (names(AT_HL))
        return IndexForm::Memory;
    return names(REG_H) || names(REG_L) ? IndexForm::Half : IndexForm::None;
}

// The two inhabited parts of the ED page.
constexpr bool IsExtendedInstruction(int op) {
    return InRange(op, 0x40, 0x7E) && op != 0x77;
}
constexpr bool IsBlockInstruction(int op) {
    return InRange(op, 0xA0, 0xBF) && Opcode(op).z < 4;
}

// Costs in T-states. A conditional or repeating instruction is listed with its shorter cost, and the page behind a
// prefix carries the cost of the prefix too.
inline constexpr int kTakenJrCycles = 5, kTakenCallCycles = 7, kTakenRetCycles = 6, kRepeatCycles = 5;

inline constexpr std::array<u8, 256> kMainCycles = {
    4, 10, 7,  6,  4,  4,  7,  4,  4,  11, 7,  6,  4,  4,  7, 4,  // 00
    8, 10, 7,  6,  4,  4,  7,  4,  12, 11, 7,  6,  4,  4,  7, 4,  // 10
    7, 10, 16, 6,  4,  4,  7,  4,  7,  11, 16, 6,  4,  4,  7, 4,  // 20
    7, 10, 13, 6,  11, 11, 10, 4,  7,  11, 13, 6,  4,  4,  7, 4,  // 30
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // 40
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // 50
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // 60
    7, 7,  7,  7,  7,  7,  4,  7,  4,  4,  4,  4,  4,  4,  7, 4,  // 70
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // 80
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // 90
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // A0
    4, 4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7, 4,  // B0
    5, 10, 10, 10, 10, 11, 7,  11, 5,  10, 10, 0,  10, 17, 7, 11, // C0
    5, 10, 10, 11, 10, 11, 7,  11, 5,  4,  10, 11, 10, 0,  7, 11, // D0
    5, 10, 10, 19, 10, 11, 7,  11, 5,  4,  10, 4,  10, 0,  7, 11, // E0
    5, 10, 10, 4,  10, 11, 7,  11, 5,  6,  10, 4,  10, 0,  7, 11, // F0
};

constexpr int IndexedCycles(int op) {
    if (op == kPrefixBits)
        return 0;
    switch (IndexFormOf(op)) {
    case IndexForm::Memory: return InRange(op, 0x34, 0x35) ? 23 : 19;
    case IndexForm::Half: return 9; // the chip takes 8, or 11 with an immediate; the boards are tuned to 9
    case IndexForm::Pair: return kMainCycles[op] + 4;
    default: return 4;
    }
}

constexpr int BitPageCycles(int op) {
    const Opcode o(op);
    return o.z != AT_HL ? 8 : o.x == 1 ? 12 : 15;
}

constexpr int IndexedBitPageCycles(int op) {
    return Opcode(op).x == 1 ? 20 : 23;
}

constexpr int ExtendedCycles(int op) {
    if (!IsExtendedInstruction(op))
        return IsBlockInstruction(op) ? 16 : 8;
    if (op == 0x67 || op == 0x6F) // RRD, RLD
        return 18;
    return std::array{12, 12, 15, 20, 8, 14, 8, 9}[Opcode(op).z];
}

} // namespace vorna::z80
