/*
 * Turns 6800-family machine code and registers into text. The opcode gives the mnemonic by table
 * and the operand's form by its row, column and mode; the operand reader supplies the bytes and
 * the length. The register dump lists the instruction at pc and returns the address after it. The
 * tables and mode rules have to agree with what the core executes.
 */
#include "cpu/m6800/m6800_debug.h"

#include "common/text.h"
#include "cpu/listing.h"
#include "cpu/motorola.h"

namespace vorna {

namespace {

using namespace motorola;

// clang-format off
constexpr const char* kLowRows[0x80] = {
    "*ill", "nop",  "*ill", "*ill", "lsrd", "asld", "tap",  "tpa",  // 00
    "inx",  "dex",  "clv",  "sev",  "clc",  "sec",  "cli",  "sti",
    "sba",  "cba",  "asx1", "asx2", "*ill", "*ill", "tab",  "tba",  // 10
    "xgdx", "daa",  "*ill", "aba",  "*ill", "*ill", "*ill", "*ill",
    "bra",  "brn",  "bhi",  "bls",  "bcc",  "bcs",  "bne",  "beq",  // 20
    "bvc",  "bvs",  "bpl",  "bmi",  "bge",  "blt",  "bgt",  "ble",
    "tsx",  "ins",  "pula", "pulb", "des",  "txs",  "psha", "pshb", // 30
    "pulx", "rts",  "abx",  "rti",  "pshx", "mul",  "sync", "swi",
    "nega", "*ill", "*ill", "coma", "lsra", "*ill", "rora", "asra", // 40
    "asla", "rola", "deca", "*ill", "inca", "tsta", "*ill", "clra",
    "negb", "*ill", "*ill", "comb", "lsrb", "*ill", "rorb", "asrb", // 50
    "aslb", "rolb", "decb", "*ill", "incb", "tstb", "*ill", "clrb",
    "neg",  "aim",  "oim",  "com",  "lsr",  "eim",  "ror",  "asr",  // 60
    "asl",  "rol",  "dec",  "tim",  "inc",  "tst",  "jmp",  "clr",
    "neg",  "aim",  "oim",  "com",  "lsr",  "eim",  "ror",  "asr",  // 70
    "asl",  "rol",  "dec",  "tim",  "inc",  "tst",  "jmp",  "clr",
};

// Each in four modes.
constexpr const char* kHighRows[2][0x10] = {
    {"suba", "cmpa", "sbca", "subd", "anda", "bita", "lda", "sta",  // 80 to B0
     "eora", "adca", "ora",  "adda", "cmpx", "jsr",  "lds", "sts"},
    {"subb", "cmpb", "sbcb", "addd", "andb", "bitb", "ldb", "stb",  // C0 to F0
     "eorb", "adcb", "orb",  "addb", "ldd",  "std",  "ldx", "stx"},
};
// clang-format on

constexpr int kBsr = 0x8D;

const char* Mnemonic(u8 opcode) {
    // The table has jsr in this column, which is wrong for the immediate row alone.
    if (opcode == kBsr)
        return "bsr";
    // From 0x80 up, bit 6 chooses between the A and B halves. For 0xD6 it is set and the column is
    // 6, which gives ldb.
    return opcode < 0x80 ? kLowRows[opcode] : kHighRows[Bit(opcode, 6)][opcode & 0xF];
}

// Expects a mode with an address; immediate operands are handled by the caller.
std::string AddressText(Mode mode, auto& operands) {
    if (mode == EXTENDED)
        return Format("$%04x", operands.BigEndianWord());
    return Format(mode == INDEXED ? "(x+$%02x)" : "$%02x", operands.Byte());
}

std::string OperandText(u8 opcode, auto& operands) {
    const int column = opcode & 0xF;
    const Mode mode = ModeOf(opcode);
    // Branches lie below 0x60, so they must be caught before the test that gives that range no
    // operand.
    if (InRange(opcode, 0x20, 0x2F) || opcode == kBsr)
        return Format("$%04x", operands.BranchTarget());
    if (opcode == 0x12 || opcode == 0x13) // undocumented, and idle in this core
        return "(s+1)";
    if (opcode < 0x60)
        return "";
    if (opcode < 0x80 && !IsUnary(column) && column != JMP) {
        // The mask is read in a statement of its own, since its byte comes first and the operands
        // of + have no fixed order.
        const std::string mask = Format("#$%02x,", operands.Byte());
        // Row 0x70 is extended for the unary instructions, but these take a direct address there,
        // as in the core.
        return mask + AddressText(mode == EXTENDED ? DIRECT : INDEXED, operands);
    }
    if (mode == IMMEDIATE)
        return IsWordColumn(column) ? Format("#$%04x", operands.BigEndianWord()) : Format("#$%02x", operands.Byte());
    return AddressText(mode, operands);
}

} // namespace

Disassembly M6800_Disassemble(CMemoryBus& bus, u16 address) {
    COperandReader operands(address, [&](u16 at) { return bus.Read(at); });
    const u8 opcode = bus.Read(address);
    // The operand is formatted before Length is asked, so its bytes have been read by then.
    const std::string operand = OperandText(opcode, operands);
    // The mnemonic is padded to 5 only if an operand follows, which avoids trailing blanks. The
    // bytes 86 12 at 0x1000 give "1000 : lda  #$12".
    return {Format("%04X : %-*s%s", address, operand.empty() ? 0 : 5, Mnemonic(opcode), operand.c_str()),
            operands.Length()};
}

// The flags go through ReadCc, so the two top bits show as set. The next address wraps at 16 bits.
RegisterDump M6800_DumpRegisters(const M6800State& cpu) {
    const Disassembly next = M6800_Disassemble(*cpu.bus, cpu.pc);
    return {{Format("A:%02X B:%02X X:%04X S:%04X CC:%s", cpu.a, cpu.b, cpu.x, cpu.s,
                    FlagLetters(kConditionCodeLetters, cpu.ReadCc()).c_str()),
             next.text},
            static_cast<u16>(cpu.pc + next.length)};
}

} // namespace vorna
