/*
 * Turns 6502 machine code and registers into text. The disassembler looks up the opcode's
 * operation and addressing mode, formats the operand bytes behind it and returns the line with the
 * instruction's length. The register dump calls it at pc and adds that length, wrapped to 16 bits,
 * to tell where the next line starts. The CPU state is only read.
 */
#include "cpu/m6502/m6502_debug.h"

#include "bus/memory_bus.h"
#include "common/text.h"
#include "cpu/listing.h"
#include "cpu/m6502/m6502_opcodes.h"

namespace vorna {

namespace {

using namespace m6502;

// By Operation. The blanks are part of the listing's layout.
// clang-format off
constexpr const char* kMnemonics[ILL] = {
    "adc ", "and ", "asl ", "bcc ", "bcs ", "beq ", "bit ", "bmi ", "bne ", "bpl ", "brk",  "bvc ", "bvs ", "clc",
    "cld",  "cli",  "clv",  "cmp ", "cpx ", "cpy ", "dec ", "dex",  "dey",  "eor ", "inc ", "inx",  "iny",  "jmp ",
    "jsr ", "lda ", "ldx ", "ldy ", "lsr ", "nop ", "ora ", "pha",  "php",  "pla",  "plp",  "rol ", "ror ", "rti",
    "rts",  "sbc ", "sec ", "sed",  "sei",  "sta ", "stx ", "sty ", "tax",  "tay",  "tsx",  "txa",  "txs",  "tya",
};
// clang-format on

std::string OperandText(Mode mode, auto& operands) {
    switch (mode) {
    case ACCUMULATOR: return " a";
    case IMMEDIATE: return Format(" #$%02X", operands.Byte());
    case RELATIVE: return Format(" $%04X", operands.BranchTarget());
    case ZERO_PAGE: return Format(" $%02X", operands.Byte());
    case ZERO_PAGE_X: return Format(" $%02X,x", operands.Byte());
    case ZERO_PAGE_Y: return Format(" $%02X,y", operands.Byte());
    case ABSOLUTE: return Format(" $%04X", operands.LittleEndianWord());
    case ABSOLUTE_X: return Format(" $%04X,x", operands.LittleEndianWord());
    case ABSOLUTE_Y: return Format(" $%04X,y", operands.LittleEndianWord());
    case INDIRECT: return Format(" ($%04X)", operands.LittleEndianWord());
    case INDIRECT_X: return Format(" ($%02X,x)", operands.Byte());
    case INDIRECT_Y: return Format(" ($%02X),y", operands.Byte());
    // An implied instruction adds no text. The other operands bring their own leading blank.
    default: return "";
    }
}

} // namespace

Disassembly M6502_Disassemble(CMemoryBus& bus, u16 address) {
    const u8 opcode = bus.FetchOpcode(address);
    // kMnemonics has no entry for ILL, so this test must come before the lookup. Length 1 lets a
    // listing go on at the next byte.
    if (kOperations[opcode] == ILL)
        return {Format(".db $%02X; <Invalid OPcode>", opcode), 1};
    COperandReader operands(address, [&](u16 at) { return bus.Read(at); });
    // A braced list is evaluated left to right, so the operand bytes are read before Length is
    // asked.
    return {kMnemonics[kOperations[opcode]] + OperandText(ModeOf(opcode), operands), operands.Length()};
}

RegisterDump M6502_DumpRegisters(const M6502State& cpu) {
    // The cast wraps inside page 1: with S at 0xFF, depth 1 reads 0x100, not 0x200.
    const auto stacked = [&](int depth) { return cpu.bus->Read(kStackPage + static_cast<u8>(cpu.s + depth)); };
    const Disassembly next = M6502_Disassemble(*cpu.bus, cpu.pc);
    return {{Format("A:%02X  P:%02X  X:%02X  Y:%02X  S:%04X[%02X %02X %02X]  Flags:[%s]", cpu.a, cpu.p, cpu.x, cpu.y,
                    kStackPage + cpu.s, stacked(1), stacked(2), stacked(3), FlagLetters("NVRBDIZC", cpu.p).c_str()),
             Format("%04X %02X : %s", cpu.pc, cpu.bus->FetchOpcode(cpu.pc), next.text.c_str())},
            static_cast<u16>(cpu.pc + next.length)};
}

} // namespace vorna
