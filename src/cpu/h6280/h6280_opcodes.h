/*
 * Gives each of the 256 opcodes a mnemonic and an addressing mode, and derives its base price in
 * cycles from that pair. The core builds one handler per opcode from the table at compile time,
 * and the disassembler prints from the same table, so a changed entry alters execution, timing and
 * listings together. The order of the enumerators carries meaning: mnemonics index a string of
 * names, and modes are priced by ranges. Costs that are known only at run time stand apart as
 * constants, which the core charges on top.
 */
#pragma once

#include "common/types.h"

#include <array>
#include <string_view>

// What the Hu6280's opcodes mean and cost.
namespace vorna::h6280 {

// The positions are relied upon: the core uses p & kC as the number 0 or 1 in sums and shifts, and
// bit tests copy N and V straight from bits 7 and 6 of the operand.
inline constexpr u8 kN = 0x80, kV = 0x40, kT = 0x20, kB = 0x10, kD = 0x08, kI = 0x04, kZ = 0x02, kC = 0x01;

// Logical addresses, and so in the bank of MMR1.
inline constexpr u16 kZeroPage = 0x2000, kStackPage = 0x2100;

// clang-format off
// ILL stands for the undefined opcodes. BBR, BBS, RMB and SMB have their bit's number in bits 4-6 of the opcode.
enum Mnemonic : u8 {
    // The order is that of the names in H6280_Mnemonics, so an addition has to go into the same
    // place in both.
    ADC, AND, ASL, BBR, BBS, BCC, BCS, BEQ, BIT, BMI, BNE, BPL, BRA, BRK, BSR, BVC, BVS, CLA, CLC, CLD,
    CLI, CLV, CLX, CLY, CMP, CPX, CPY, CSH, CSL, DEA, DEC, DEX, DEY, EOR, ILL, INA, INC, INX, INY, JMP,
    JSR, LDA, LDX, LDY, LSR, NOP, ORA, PHA, PHP, PHX, PHY, PLA, PLP, PLX, PLY, RMB, ROL, ROR, RTI, RTS,
    SAX, SAY, SBC, SEC, SED, SEI, SET, SMB, ST0, ST1, ST2, STA, STX, STY, STZ, SXY, TAI, TAM, TAX, TAY,
    TDD, TIA, TII, TIN, TMA, TRB, TSB, TST, TSX, TXA, TXS, TYA,
};
// Three letters and a space for each name, the last included. LDA is number 41, so its name starts
// at 164.
inline constexpr std::string_view H6280_Mnemonics =
    "adc and asl bbr bbs bcc bcs beq bit bmi bne bpl bra brk bsr bvc bvs cla clc cld "
    "cli clv clx cly cmp cpx cpy csh csl dea dec dex dey eor ill ina inc inx iny jmp "
    "jsr lda ldx ldy lsr nop ora pha php phx phy pla plp plx ply rmb rol ror rti rts "
    "sax say sbc sec sed sei set smb st0 st1 st2 sta stx sty stz sxy tai tam tax tay "
    "tdd tia tii tin tma trb tsb tst tsx txa txs tya ";
// clang-format on

// TST has an immediate byte ahead of the operand that its mode describes.
enum Mode : u8 {
    // AccessCycles prices Zp to ZpY, Abs to AbsY and Ind to AbsIndX as ranges, so a mode that is
    // moved or put between them changes its cost.
    Imp,
    Acc,
    // TAM, TMA, ST0, ST1 and ST2 have this mode too, though their byte is a register mask or a
    // value for a port.
    Imm,
    Zp,
    ZpX,
    ZpY,
    Abs,
    AbsX,
    AbsY,
    // The core keeps both bytes of such a pointer in the zero page: one at FF has its high byte at
    // 00.
    Ind,     // (zp)
    IndX,    // (zp,X)
    IndY,    // (zp),Y
    AbsInd,  // (abs)
    AbsIndX, // (abs,X)
    // A signed byte, counted from the address after it: the bytes 80 FE at 8000 branch back to
    // 8000.
    Rel,
    // The byte to test is named first and the branch offset second, and the core has to fetch them
    // in that order.
    ZpRel,
    // Each is a word, which makes the instruction seven bytes long. A length of 0 moves 65536
    // bytes.
    Block, // source, destination, length
};

// What the core's handler and its price both depend on. The table's index is the opcode, and the
// number beside each row is that of its first entry.
struct OpInfo {
    Mnemonic mnemonic;
    Mode mode;
};

// clang-format off
inline constexpr std::array<OpInfo, 256> H6280_OpInfo = {{
    {BRK, Imp},     {ORA, IndX},    {SXY, Imp},     {ST0, Imm},     // 00
    {TSB, Zp},      {ORA, Zp},      {ASL, Zp},      {RMB, Zp},      // 04
    {PHP, Imp},     {ORA, Imm},     {ASL, Acc},     {ILL, Imp},     // 08
    {TSB, Abs},     {ORA, Abs},     {ASL, Abs},     {BBR, ZpRel},   // 0C
    {BPL, Rel},     {ORA, IndY},    {ORA, Ind},     {ST1, Imm},     // 10
    {TRB, Zp},      {ORA, ZpX},     {ASL, ZpX},     {RMB, Zp},      // 14
    {CLC, Imp},     {ORA, AbsY},    {INA, Imp},     {ILL, Imp},     // 18
    {TRB, Abs},     {ORA, AbsX},    {ASL, AbsX},    {BBR, ZpRel},   // 1C
    {JSR, Abs},     {AND, IndX},    {SAX, Imp},     {ST2, Imm},     // 20
    {BIT, Zp},      {AND, Zp},      {ROL, Zp},      {RMB, Zp},      // 24
    {PLP, Imp},     {AND, Imm},     {ROL, Acc},     {ILL, Imp},     // 28
    {BIT, Abs},     {AND, Abs},     {ROL, Abs},     {BBR, ZpRel},   // 2C
    {BMI, Rel},     {AND, IndY},    {AND, Ind},     {ILL, Imp},     // 30
    {BIT, ZpX},     {AND, ZpX},     {ROL, ZpX},     {RMB, Zp},      // 34
    {SEC, Imp},     {AND, AbsY},    {DEA, Imp},     {ILL, Imp},     // 38
    {BIT, AbsX},    {AND, AbsX},    {ROL, AbsX},    {BBR, ZpRel},   // 3C
    {RTI, Imp},     {EOR, IndX},    {SAY, Imp},     {TMA, Imm},     // 40
    {BSR, Rel},     {EOR, Zp},      {LSR, Zp},      {RMB, Zp},      // 44
    {PHA, Imp},     {EOR, Imm},     {LSR, Acc},     {ILL, Imp},     // 48
    {JMP, Abs},     {EOR, Abs},     {LSR, Abs},     {BBR, ZpRel},   // 4C
    {BVC, Rel},     {EOR, IndY},    {EOR, Ind},     {TAM, Imm},     // 50
    {CSL, Imp},     {EOR, ZpX},     {LSR, ZpX},     {RMB, Zp},      // 54
    {CLI, Imp},     {EOR, AbsY},    {PHY, Imp},     {ILL, Imp},     // 58
    {ILL, Imp},     {EOR, AbsX},    {LSR, AbsX},    {BBR, ZpRel},   // 5C
    {RTS, Imp},     {ADC, IndX},    {CLA, Imp},     {ILL, Imp},     // 60
    {STZ, Zp},      {ADC, Zp},      {ROR, Zp},      {RMB, Zp},      // 64
    {PLA, Imp},     {ADC, Imm},     {ROR, Acc},     {ILL, Imp},     // 68
    {JMP, AbsInd},  {ADC, Abs},     {ROR, Abs},     {BBR, ZpRel},   // 6C
    {BVS, Rel},     {ADC, IndY},    {ADC, Ind},     {TII, Block},   // 70
    {STZ, ZpX},     {ADC, ZpX},     {ROR, ZpX},     {RMB, Zp},      // 74
    {SEI, Imp},     {ADC, AbsY},    {PLY, Imp},     {ILL, Imp},     // 78
    {JMP, AbsIndX}, {ADC, AbsX},    {ROR, AbsX},    {BBR, ZpRel},   // 7C
    {BRA, Rel},     {STA, IndX},    {CLX, Imp},     {TST, Zp},      // 80
    {STY, Zp},      {STA, Zp},      {STX, Zp},      {SMB, Zp},      // 84
    {DEY, Imp},     {BIT, Imm},     {TXA, Imp},     {ILL, Imp},     // 88
    {STY, Abs},     {STA, Abs},     {STX, Abs},     {BBS, ZpRel},   // 8C
    {BCC, Rel},     {STA, IndY},    {STA, Ind},     {TST, Abs},     // 90
    {STY, ZpX},     {STA, ZpX},     {STX, ZpY},     {SMB, Zp},      // 94
    {TYA, Imp},     {STA, AbsY},    {TXS, Imp},     {ILL, Imp},     // 98
    {STZ, Abs},     {STA, AbsX},    {STZ, AbsX},    {BBS, ZpRel},   // 9C
    {LDY, Imm},     {LDA, IndX},    {LDX, Imm},     {TST, ZpX},     // A0
    {LDY, Zp},      {LDA, Zp},      {LDX, Zp},      {SMB, Zp},      // A4
    {TAY, Imp},     {LDA, Imm},     {TAX, Imp},     {ILL, Imp},     // A8
    {LDY, Abs},     {LDA, Abs},     {LDX, Abs},     {BBS, ZpRel},   // AC
    {BCS, Rel},     {LDA, IndY},    {LDA, Ind},     {TST, AbsX},    // B0
    {LDY, ZpX},     {LDA, ZpX},     {LDX, ZpY},     {SMB, Zp},      // B4
    {CLV, Imp},     {LDA, AbsY},    {TSX, Imp},     {ILL, Imp},     // B8
    {LDY, AbsX},    {LDA, AbsX},    {LDX, AbsY},    {BBS, ZpRel},   // BC
    {CPY, Imm},     {CMP, IndX},    {CLY, Imp},     {TDD, Block},   // C0
    {CPY, Zp},      {CMP, Zp},      {DEC, Zp},      {SMB, Zp},      // C4
    {INY, Imp},     {CMP, Imm},     {DEX, Imp},     {ILL, Imp},     // C8
    {CPY, Abs},     {CMP, Abs},     {DEC, Abs},     {BBS, ZpRel},   // CC
    {BNE, Rel},     {CMP, IndY},    {CMP, Ind},     {TIN, Block},   // D0
    {CSH, Imp},     {CMP, ZpX},     {DEC, ZpX},     {SMB, Zp},      // D4
    {CLD, Imp},     {CMP, AbsY},    {PHX, Imp},     {ILL, Imp},     // D8
    {ILL, Imp},     {CMP, AbsX},    {DEC, AbsX},    {BBS, ZpRel},   // DC
    {CPX, Imm},     {SBC, IndX},    {ILL, Imp},     {TIA, Block},   // E0
    {CPX, Zp},      {SBC, Zp},      {INC, Zp},      {SMB, Zp},      // E4
    {INX, Imp},     {SBC, Imm},     {NOP, Imp},     {ILL, Imp},     // E8
    {CPX, Abs},     {SBC, Abs},     {INC, Abs},     {BBS, ZpRel},   // EC
    {BEQ, Rel},     {SBC, IndY},    {SBC, Ind},     {TAI, Block},   // F0
    {SET, Imp},     {SBC, ZpX},     {INC, ZpX},     {SMB, Zp},      // F4
    {SED, Imp},     {SBC, AbsY},    {PLX, Imp},     {ILL, Imp},     // F8
    {ILL, Imp},     {SBC, AbsX},    {INC, AbsX},    {BBS, ZpRel},   // FC
}};
// clang-format on

constexpr int OpcodeBit(u8 op) {
    // Bit 7 is left out, as it only tells BBR and RMB from BBS and SMB: 3F is BBR and BF is BBS,
    // both of bit 3. The result is 0 to 7, so a mask made from it fits a byte.
    return Bits(op, 4, 3);
}

// Of an instruction that reads or writes its operand once. Crossing a page costs nothing.
constexpr int AccessCycles(Mode mode) {
    if (InRange(mode, Zp, ZpY))
        return 4;
    if (InRange(mode, Abs, AbsY))
        return 5;
    // The 2 is for Imp, Acc, Imm and Rel, and so for a conditional branch that is not taken. ZpRel
    // and Block would get it too, but Cycles prices their instructions by mnemonic.
    return InRange(mode, Ind, AbsIndX) ? 7 : 2;
}

// Charged by the core as it runs: a branch taken, an operation on memory in place of A while T is
// set, and each byte of a block transfer. BNE thus takes 2 or 4, and a TII of 16 bytes 17 + 96 =
// 113.
inline constexpr int kTakenBranchCycles = 2, kMemoryOperationCycles = 3, kCyclesPerByteMoved = 6;

// Without those three extras.
constexpr int Cycles(OpInfo op) {
    // clang-format off
    switch (op.mnemonic) {
    // A price of 0 makes the cycle budget ask its guard, which lets the opcode run free or charges
    // one cycle.
    case CSH: case CSL: return 0;
    // The cases down to the block transfers override what their mode alone would give, which for
    // these is 2.
    case PHA: case PHP: case PHX: case PHY: case SAX: case SAY: case SXY: return 3;
    case PLA: case PLP: case PLX: case PLY: case ST0: case ST1: case ST2: case TMA: case BRA: return 4;
    case TAM: return 5;
    case BBR: case BBS: return 6;
    case JSR: case RTI: case RTS: case RMB: case SMB: return 7;
    case BRK: case BSR: return 8;
    case TAI: case TDD: case TIA: case TII: case TIN: return 17;
    // An absolute jump takes its target from the operand and reads nothing there, so it costs one
    // less than an absolute load.
    case JMP: return op.mode == Abs ? 4 : 7;
    // The 3 is for the extra immediate byte: 7 with a zero-page operand, 8 with an absolute one.
    case TST: return AccessCycles(op.mode) + 3;
    // These read their operand and write it back, which adds 2 in memory: INC takes 6 on the zero
    // page and 7 at an absolute address.
    case ASL: case LSR: case ROL: case ROR: case DEC: case INC: case TRB: case TSB:
        return op.mode == Acc ? 2 : AccessCycles(op.mode) + 2;
    // Undefined opcodes have the mode Imp and so cost 2, as NOP does.
    default: return AccessCycles(op.mode);
    }
    // clang-format on
}

} // namespace vorna::h6280
