/*
 * Turns the bytes at an address into one line of assembly text with its length, and joins that
 * line to the registers for a dump. A mnemonic is looked up first from the prefix and opcode, and
 * an empty string there means that no such instruction exists. Only after that are the operand
 * bytes read. The operand functions share one reader that moves forward with each read, so the
 * order of the reads decides the text, the targets of relative jumps and the length.
 */
#include "cpu/m6809/m6809_debug.h"

#include "bus/memory_bus.h"
#include "common/text.h"
#include "cpu/listing.h"
#include "cpu/m6809/m6809_opcodes.h"

#include <cstdlib>
#include <functional>

namespace vorna {

namespace {

using namespace motorola;
using namespace m6809;

using Operands = COperandReader<std::function<u8(u16)>>;

// By column; empty where there is no instruction.
using Row = std::array<std::string_view, 16>;
// clang-format off
constexpr Row kUnary = {"NEG", "", "", "COM", "LSR", "", "ROR", "ASR",
                        "ASL", "ROL", "DEC", "", "INC", "TST", "JMP", "CLR"};
constexpr Row kRow1 = {"", "", "NOP", "SYNC", "", "", "LBRA", "LBSR",
                       "", "DAA", "ORCC", "", "ANDCC", "SEX", "EXG", "TFR"};
constexpr Row kBranches = {"BRA", "BRN", "BHI", "BLS", "BCC", "BCS", "BNE", "BEQ",
                           "BVC", "BVS", "BPL", "BMI", "BGE", "BLT", "BGT", "BLE"};
constexpr Row kRow3 = {"LEAX", "LEAY", "LEAS", "LEAU", "PSHS", "PULS", "PSHU", "PULU",
                       "", "RTS", "ABX", "RTI", "CWAI", "MUL", "", "SWI"};
constexpr Row kBinary = {"SUB", "CMP", "SBC", "", "AND", "BIT", "LD", "ST", "EOR", "ADC", "OR", "ADD"};
// clang-format on

constexpr const char* kRegisterNames[16] = {"D", "X", "Y",  "U",  "S",   "PC",  "inv", "inv",
                                            "A", "B", "CC", "DP", "inv", "inv", "inv", "inv"};

std::string WordMnemonic(int prefix, int opcode) {
    const WordOperation word = WordOperationOf(prefix, opcode);
    const bool immediate = ModeOf(opcode) == IMMEDIATE;
    const std::string name = kRegisterNames[word.reg];
    switch (word.kind) {
    case WORD_SUB: return "SUB" + name;
    case WORD_ADD: return "ADD" + name;
    // Compare X has two spellings: 0x8C, the immediate form, gives CMPX, while 0xBC gives CPX.
    case WORD_CMP: return word.reg == REG_X && !immediate ? "CPX" : "CMP" + name;
    case WORD_LD: return "LD" + name;
    case WORD_ST: return immediate ? "" : "ST" + name;
    case WORD_JSR: return immediate ? "BSR" : "JSR";
    default: return "";
    }
}

std::string Mnemonic(int opcode) {
    const int column = opcode & 0xF;
    if (opcode >= 0x80) {
        // Has to come before the kBinary lookup, which has no names for these columns: 0x83 would
        // come out as a bare "A" and pass for an instruction.
        if (IsWordColumn(column))
            return WordMnemonic(kNoPrefix, opcode);
        if (column == ST && ModeOf(opcode) == IMMEDIATE)
            return "";
        return std::string(kBinary[column]) + (opcode < 0xC0 ? 'A' : 'B');
    }
    switch (opcode >> 4) {
    case 0x1: return std::string(kRow1[column]);
    case 0x2: return std::string(kBranches[column]);
    case 0x3: return std::string(kRow3[column]);
    case 0x4:
    // Without the test an empty column would yield just the accumulator's letter, and 0x4E would
    // yield "JMPA".
    case 0x5: return IsUnary(column) ? std::string(kUnary[column]) + (opcode < 0x50 ? 'A' : 'B') : "";
    default: return std::string(kUnary[column]);
    }
}

std::string PrefixedMnemonic(int prefix, int opcode) {
    if (!IsOnPage(prefix, opcode))
        return "";
    if (opcode == 0x3F)
        return prefix == kPage2 ? "SWI2" : "SWI3";
    // IsOnPage has already limited the long branches to page 2, so 0x10 0x27 becomes LBEQ here and
    // 0x11 0x27 never arrives.
    return IsLongBranch(opcode) ? 'L' + Mnemonic(opcode) : WordMnemonic(prefix, opcode);
}

// The offset must have been read already, since it counts from the byte after it. With 0xFFFE and
// a next address of 0x1003 the target is 0x1001, cut to 16 bits.
std::string PcRelative(u16 offset, const Operands& operands) {
    return Format("$%04X,PC ; ($%04X)", offset, static_cast<u16>(operands.NextAddress() + offset));
}

std::string IndexedFormText(u8 postByte, Operands& operands) {
    const char* r = kRegisterNames[REG_X + Bits(postByte, 5, 2)];
    // With bit 7 clear the post-byte holds the offset itself and no bytes follow. 0x1F gives -1,
    // shown as $FFFF,X.
    if (!Bit(postByte, 7))
        return Format("$%04X,%s", static_cast<u16>(FiveBitOffset(postByte)), r);

    switch (postByte & 0xF) {
    case POST_INCREMENT: return Format(",%s+", r);
    case POST_INCREMENT_2: return Format(",%s++", r);
    case PRE_DECREMENT: return Format(",-%s", r);
    case PRE_DECREMENT_2: return Format(",--%s", r);
    case NO_OFFSET: return Format(",%s", r);
    case OFFSET_B: return Format("B,%s", r);
    case OFFSET_A: return Format("A,%s", r);
    case OFFSET_D: return Format("D,%s", r);
    case OFFSET_BYTE: {
        // The sign is printed apart from the size, so 0xFB reads -$05. std::abs works on an int,
        // which lets -128 come out as $80.
        const s8 offset = operands.Byte();
        return Format("%s$%02X,%s", offset < 0 ? "-" : "", std::abs(offset), r);
    }
    case OFFSET_WORD:
    case ABSOLUTE: return Format("$%04X,%s", operands.BigEndianWord(), r);
    case PC_OFFSET_BYTE: return PcRelative(static_cast<s8>(operands.Byte()), operands);
    case PC_OFFSET_WORD: return PcRelative(operands.BigEndianWord(), operands);
    default: return "";
    }
}

std::string IndexedOperand(Operands& operands) {
    const u8 postByte = operands.Byte();
    const std::string text = IndexedFormText(postByte, operands);
    // Bit 4 means indirect only beside a set bit 7; in the five-bit form it is the offset's sign.
    return IsIndirect(postByte) ? '[' + text + ']' : text;
}

// In the order in which the registers are moved.
std::string RegisterList(int opcode, u8 list) {
    const bool pull = Bit(opcode, 0);
    // Bit 1 of the opcode selects the U stack, and the pointer that can be moved is then the other
    // one, S.
    const char* const names[] = {"CC", "A", "B", "DP", "X", "Y", Bit(opcode, 1) ? "S" : "U", "PC"};
    std::string text;
    for (int i = 0; i < 8; ++i) {
        // A push starts at PC and a pull at CC: list 0x06 reads "B,A" after PSHS and "A,B" after
        // PULS.
        if (const int bit = pull ? i : 7 - i; Bit(list, bit))
            text.append(text.empty() ? "" : ",").append(names[bit]);
    }
    return pull && Bit(list, 7) ? text + " ; (PUL? PC=RTS)" : text;
}

std::string OperandText(int prefix, int opcode, Operands& operands) {
    if (IsIndexed(opcode))
        return IndexedOperand(operands);
    // Tested before the short branches, because a long branch on page 2 has the same opcode but a
    // two-byte offset.
    if (opcode == 0x16 || opcode == 0x17 || (prefix == kPage2 && IsLongBranch(opcode))) {
        // Read in a statement of its own: NextAddress is right only once the offset is behind the
        // reader.
        const u16 offset = operands.BigEndianWord();
        return Format("$%04X", static_cast<u16>(operands.NextAddress() + offset));
    }
    // BSR, 0x8D, sits in an immediate word column, yet takes a one-byte offset, so it must not
    // reach the mode switch.
    if (InRange(opcode, 0x20, 0x2F) || opcode == 0x8D)
        return Format("$%04X", operands.BranchTarget());
    if (opcode == 0x1E || opcode == 0x1F) {
        const u8 postByte = operands.Byte();
        return Format("%s,%s", kRegisterNames[postByte >> 4], kRegisterNames[postByte & 0xF]);
    }
    if (InRange(opcode, 0x34, 0x37))
        return RegisterList(opcode, operands.Byte());
    if (opcode == 0x1A || opcode == 0x1C || opcode == 0x3C)
        return Format("#$%02X", operands.Byte());
    // What is left in these rows has no operand bytes.
    if (InRange(opcode, 0x10, 0x5F))
        return "";

    // Opcodes below 0x10 have zeros in the mode bits and would pass for immediate, though they are
    // direct.
    switch (opcode < 0x10 ? DIRECT : ModeOf(opcode)) {
    case IMMEDIATE:
        return IsWordColumn(opcode & 0xF) ? Format("#$%04X", operands.BigEndianWord())
                                          : Format("#$%02X", operands.Byte());
    case DIRECT: return Format("$%02X", operands.Byte());
    default: return Format("$%04X", operands.BigEndianWord());
    }
}

} // namespace

Disassembly M6809_Disassemble(CMemoryBus& bus, u16 address) {
    Operands operands(address, [&](u16 at) { return bus.Read(at); });
    const u8 first = bus.Read(address);
    const int prefix = first == kPage2 || first == kPage3 ? first : kNoPrefix;
    // Taking the second byte through the reader makes the length include the prefix.
    const u8 opcode = prefix ? operands.Byte() : first;

    const std::string mnemonic = prefix ? PrefixedMnemonic(prefix, opcode) : Mnemonic(opcode);
    if (mnemonic.empty())
        return {"Illegal Opcode", operands.Length()};
    // Must run before Length is asked for below, as it consumes the operand bytes.
    const std::string operand = OperandText(prefix, opcode, operands);
    return {Format("%04X : %-6s%s", address, mnemonic.c_str(), operand.c_str()), operands.Length()};
}

// Needs a bus, which it dereferences unchecked. The address returned is that of the following
// instruction and wraps at 64K.
RegisterDump M6809_DumpRegisters(const M6809State& cpu) {
    const Disassembly next = M6809_Disassemble(*cpu.bus, cpu.pc);
    return {{Format("A:%02X B:%02X X:%04X Y:%04X DP:%02X S:%04X U:%04X\tCC:%s", cpu.a, cpu.b, cpu.x, cpu.y, cpu.dp,
                    cpu.s, cpu.u, FlagLetters(kConditionCodeLetters, cpu.cc).c_str()),
             next.text},
            static_cast<u16>(cpu.pc + next.length)};
}

} // namespace vorna
