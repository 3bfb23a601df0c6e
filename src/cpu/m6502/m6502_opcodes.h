/*
 * Maps an opcode to what it does and how it finds its operand. The operation comes from a table of
 * 256 entries; the mode is worked out from the opcode's bits, with the operation settling some
 * exceptions. Test for ILL before using a mode, since it has a meaning only for a documented
 * opcode.
 */
#pragma once

#include "common/types.h"

// The M6502's opcode map, for both the decoder and the listing.
namespace vorna::m6502 {

inline constexpr int kStackPage = 0x100;

// clang-format off
enum Operation : u8 {
    // The order is also the index into the listing's mnemonics, so a change here needs the same
    // change there. ILL stays last because its value is the size of that table.
    ADC, AND, ASL, BCC, BCS, BEQ, BIT, BMI, BNE, BPL, BRK, BVC, BVS, CLC,
    CLD, CLI, CLV, CMP, CPX, CPY, DEC, DEX, DEY, EOR, INC, INX, INY, JMP,
    JSR, LDA, LDX, LDY, LSR, NOP, ORA, PHA, PHP, PLA, PLP, ROL, ROR, RTI,
    RTS, SBC, SEC, SED, SEI, STA, STX, STY, TAX, TAY, TSX, TXA, TXS, TYA,
    ILL, // not documented
};

inline constexpr Operation kOperations[256] = {
//  0    1    2    3    4    5    6    7    8    9    A    B    C    D    E    F
    BRK, ORA, ILL, ILL, ILL, ORA, ASL, ILL, PHP, ORA, ASL, ILL, ILL, ORA, ASL, ILL, // 0
    BPL, ORA, ILL, ILL, ILL, ORA, ASL, ILL, CLC, ORA, ILL, ILL, ILL, ORA, ASL, ILL, // 1
    JSR, AND, ILL, ILL, BIT, AND, ROL, ILL, PLP, AND, ROL, ILL, BIT, AND, ROL, ILL, // 2
    BMI, AND, ILL, ILL, ILL, AND, ROL, ILL, SEC, AND, ILL, ILL, ILL, AND, ROL, ILL, // 3
    RTI, EOR, ILL, ILL, ILL, EOR, LSR, ILL, PHA, EOR, LSR, ILL, JMP, EOR, LSR, ILL, // 4
    BVC, EOR, ILL, ILL, ILL, EOR, LSR, ILL, CLI, EOR, ILL, ILL, ILL, EOR, LSR, ILL, // 5
    RTS, ADC, ILL, ILL, ILL, ADC, ROR, ILL, PLA, ADC, ROR, ILL, JMP, ADC, ROR, ILL, // 6
    BVS, ADC, ILL, ILL, ILL, ADC, ROR, ILL, SEI, ADC, ILL, ILL, ILL, ADC, ROR, ILL, // 7
    ILL, STA, ILL, ILL, STY, STA, STX, ILL, DEY, ILL, TXA, ILL, STY, STA, STX, ILL, // 8
    BCC, STA, ILL, ILL, STY, STA, STX, ILL, TYA, STA, TXS, ILL, ILL, STA, ILL, ILL, // 9
    LDY, LDA, LDX, ILL, LDY, LDA, LDX, ILL, TAY, LDA, TAX, ILL, LDY, LDA, LDX, ILL, // A
    BCS, LDA, ILL, ILL, LDY, LDA, LDX, ILL, CLV, LDA, TSX, ILL, LDY, LDA, LDX, ILL, // B
    CPY, CMP, ILL, ILL, CPY, CMP, DEC, ILL, INY, CMP, DEX, ILL, CPY, CMP, DEC, ILL, // C
    BNE, CMP, ILL, ILL, ILL, CMP, DEC, ILL, CLD, CMP, ILL, ILL, ILL, CMP, DEC, ILL, // D
    CPX, SBC, ILL, ILL, CPX, SBC, INC, ILL, INX, SBC, NOP, ILL, CPX, SBC, INC, ILL, // E
    BEQ, SBC, ILL, ILL, ILL, SBC, INC, ILL, SED, SBC, ILL, ILL, ILL, SBC, INC, ILL, // F
};
// clang-format on

enum Mode {
    IMPLIED,
    ACCUMULATOR,
    IMMEDIATE,
    RELATIVE,
    ZERO_PAGE,
    ZERO_PAGE_X,
    ZERO_PAGE_Y,
    ABSOLUTE,
    ABSOLUTE_X,
    ABSOLUTE_Y,
    INDIRECT,
    INDIRECT_X,
    INDIRECT_Y,
};

// Of a documented opcode. Bits 4 to 2 choose it.
constexpr Mode ModeOf(int opcode) {
    const Operation operation = kOperations[opcode];
    const bool odd = Bit(opcode, 0);
    // These two move X itself, so they index by Y. 0xB6 is LDX with 5 in bits 4 to 2, which gives
    // ZERO_PAGE_Y.
    const bool byY = operation == LDX || operation == STX;
    switch (Bits(opcode, 2, 3)) {
    // The even opcodes are BRK, RTI and RTS below 0x80 and immediate operands above it; JSR alone
    // takes an address.
    case 0: return odd ? INDIRECT_X : operation == JSR ? ABSOLUTE : opcode < 0x80 ? IMPLIED : IMMEDIATE;
    case 1: return ZERO_PAGE;
    // Only 0x0A, 0x2A, 0x4A and 0x6A work on the accumulator. From 0x8A up the same column has no
    // operand.
    case 2: return odd ? IMMEDIATE : Bit(opcode, 1) && opcode < 0x80 ? ACCUMULATOR : IMPLIED;
    case 3: return opcode == 0x6C ? INDIRECT : ABSOLUTE;
    case 4: return odd ? INDIRECT_Y : RELATIVE;
    case 5: return byY ? ZERO_PAGE_Y : ZERO_PAGE_X;
    case 6: return odd ? ABSOLUTE_Y : IMPLIED;
    default: return byY ? ABSOLUTE_Y : ABSOLUTE_X;
    }
}

} // namespace vorna::m6502
