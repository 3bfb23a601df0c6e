/*
 * Turns Z80 machine code into text and formats a dump of the registers. The prefix picks a
 * decoder, which uses the bit fields of the opcode to build a template with capitals in place of
 * operands. One pass over that template then reads the operand bytes from the bus and yields both
 * the text and the length. The decoding mirrors the prefix rules and field tests of the execution
 * core, so a change to one usually needs the same change in the other. No state is kept between
 * calls.
 */
#include "cpu/z80/z80_debug.h"

#include "bus/memory_bus.h"
#include "common/text.h"
#include "cpu/listing.h"
#include "cpu/z80/z80_opcodes.h"

#include <algorithm>
#include <cstdlib>

namespace vorna {

namespace {

using namespace z80;

// An instruction is first written as a template, in which capitals stand for its operands:
//   B  a byte            R  the target of a relative jump   X  (ix+d)
//   W  a word            I  ix or iy                        Y  (ix+d) with d ahead of the opcode

constexpr std::array kOperands = {"b", "c", "d", "e", "h", "l", "(hl)", "a"};
constexpr std::array kPairs = {"bc", "de", "hl", "sp"};
constexpr std::array kConditions = {"nz", "z", "nc", "c", "po", "pe", "p", "m"};
constexpr std::array kAluOperations = {"add a,", "adc a,", "sub ", "sbc a,", "and ", "xor ", "or ", "cp "};

std::string FirstQuarterTemplate(Opcode o, const char* hl, const char* operand) {
    const char* pair = o.p == 2 ? hl : kPairs[o.p];
    switch (o.z) {
    case 0:
        return o.y < 4 ? std::array{"nop", "ex af,af'", "djnz R", "jr R"}[o.y]
                       : Format("jr %s,R", kConditions[o.y - 4]);
    case 1: return o.q == 0 ? Format("ld %s,W", pair) : Format("add %s,%s", hl, pair);
    // BC and DE serve as addresses for A only; the other two pairs give way to an address in the
    // code. So 0x2A (p 2, q 1) becomes "ld hl,(W)" and 0x32 (p 3, q 0) becomes "ld (W),a".
    case 2: {
        const char* address = o.p < 2 ? pair : "W";
        const char* value = o.p == 2 ? hl : "a";
        return o.q == 0 ? Format("ld (%s),%s", address, value) : Format("ld %s,(%s)", value, address);
    }
    case 3: return Format("%s %s", o.q == 0 ? "inc" : "dec", pair);
    case 4: return Format("inc %s", operand);
    case 5: return Format("dec %s", operand);
    case 6: return Format("ld %s,B", operand);
    default: return std::array{"rlca", "rrca", "rla", "rra", "daa", "cpl", "scf", "ccf"}[o.y];
    }
}

std::string LastQuarterTemplate(Opcode o, const char* hl) {
    // PUSH and POP have AF where kPairs has SP.
    const char* pair = std::array{"bc", "de", hl, "af"}[o.p];
    switch (o.z) {
    case 0: return Format("ret %s", kConditions[o.y]);
    case 1:
        if (o.q == 0)
            return Format("pop %s", pair);
        return o.p == 0 ? "ret" : o.p == 1 ? "exx" : Format(o.p == 2 ? "jp (%s)" : "ld sp,%s", hl);
    case 2: return Format("jp %s,W", kConditions[o.y]);
    case 3:
        if (o.y == 4)
            return Format("ex (sp),%s", hl);
        // Entries 1 and 4 are only placeholders: 0xCB is handled as a prefix before this point,
        // and 0xE3 has returned above.
        return std::array{"jp W", "", "out (B),a", "in a,(B)", "", "ex de,hl", "di", "ei"}[o.y];
    case 4: return Format("call %s,W", kConditions[o.y]);
    case 5: return o.q == 0 ? Format("push %s", pair) : "call W";
    case 6: return Format("%sB", kAluOperations[o.y]);
    default: return Format("rst %02xh", o.y * 8);
    }
}

std::string MainTemplate(u8 op, IndexForm form) {
    // An index prefix changes one kind of operand at a time. With a memory operand H and L keep
    // their names, so DD 66 05 is "ld h,(ix+$05)" and not a load of half of IX.
    auto operands = kOperands;
    if (form == IndexForm::Memory) {
        operands[AT_HL] = "X";
    } else if (form == IndexForm::Half) {
        operands[REG_H] = "Ih";
        operands[REG_L] = "Il";
    }
    const char* hl = form == IndexForm::Pair ? "I" : "hl";

    const Opcode o(op);
    switch (o.x) {
    case 0: return FirstQuarterTemplate(o, hl, operands[o.y]);
    // By its fields HALT would read as a load from (hl) to (hl).
    case 1: return op == kHalt ? "halt" : Format("ld %s,%s", operands[o.y], operands[o.z]);
    case 2: return Format("%s%s", kAluOperations[o.y], operands[o.z]);
    default: return LastQuarterTemplate(o, hl);
    }
}

std::string BitTemplate(u8 op, bool indexed) {
    const Opcode o(op);
    std::string text = o.x == 0 ? std::array{"rlc ", "rrc ", "rl ", "rr ", "sla ", "sra ", "sll ", "srl "}[o.y]
                                : std::array{"bit ", "res ", "set "}[o.x - 1];
    // Behind DD CB and FD CB a shift, RES or SET also copies its result to the register that z
    // names. It is shown as a target: DD CB 05 00 gives "rlc b=(ix+$05)".
    if (indexed && o.z != AT_HL)
        text += Format("%s=", kOperands[o.z]);
    if (o.x != 0)
        text += Format("%d,", o.y);
    return text + (indexed ? "Y" : kOperands[o.z]);
}

std::string ExtendedTemplate(u8 op) {
    constexpr const char* kBlock[4][4] = {{"ldi", "cpi", "ini", "outi"},
                                          {"ldd", "cpd", "ind", "outd"},
                                          {"ldir", "cpir", "inir", "otir"},
                                          {"lddr", "cpdr", "indr", "otdr"}};
    const Opcode o(op);
    // Must come before the switch, because block instructions share z 0 to 3 with the single ones.
    // 0xB0 has y 6 and z 0, which picks row 2, column 0: "ldir".
    if (IsBlockInstruction(op))
        return kBlock[o.y - 4][o.z];
    switch (o.z) {
    // With y 6 the input sets the flags and its value is dropped; the matching OUT writes 0.
    case 0: return Format("in %s,(c)", o.y == AT_HL ? "f" : kOperands[o.y]);
    case 1: return Format("out (c),%s", o.y == AT_HL ? "0" : kOperands[o.y]);
    case 2: return Format("%s hl,%s", o.q == 0 ? "sbc" : "adc", kPairs[o.p]);
    case 3: return Format(o.q == 0 ? "ld (W),%s" : "ld %s,(W)", kPairs[o.p]);
    case 4: return "neg";
    case 5: return o.q == 0 ? "retn" : "reti";
    case 6: return std::array{"im 0", "im 0", "im 1", "im 2"}[o.y % 4];
    // There are names for y 0 to 5 only, so 0x77 and 0x7F must not get this far.
    default: return std::array{"ld i,a", "ld r,a", "ld a,i", "ld a,r", "rrd", "rld"}[o.y];
    }
}

Disassembly Expand(CMemoryBus& bus, u16 address, int opcodeLength, std::string_view pattern, const char* index = "") {
    constexpr std::size_t kOperandColumn = 5;
    const auto indexed = [&](s8 d) { return Format("(%s%c$%02x)", index, d < 0 ? '-' : '+', std::abs(d)); };
    COperandReader operands(
        address, [&](u16 at) { return bus.Read(at); }, opcodeLength);

    std::string text;
    for (const char c : pattern) {
        switch (c) {
        case 'B': text += Format("$%02x", operands.Byte()); break;
        case 'W': text += Format("$%04x", operands.LittleEndianWord()); break;
        case 'R': text += Format("$%04x", operands.BranchTarget()); break;
        case 'X': text += indexed(operands.Byte()); break;
        // Here the displacement lies ahead of the opcode, at the third byte. The length of 4
        // passed in already covers it, so it is read directly and not through the operand reader.
        case 'Y': text += indexed(bus.Read(address + 2)); break;
        case 'I': text += index; break;
        // Pads the mnemonic to a common column but always leaves at least one space.
        case ' ': text.resize(std::max(kOperandColumn, text.size() + 1), ' '); break;
        default: text += c;
        }
    }
    return {text, operands.Length()};
}

Disassembly Z80_DisassembleInstruction(CMemoryBus& bus, u16 address) {
    const u8 first = bus.FetchOpcode(address);
    if (first != kPrefixBits && first != kPrefixExtended && first != kPrefixIx && first != kPrefixIy)
        return Expand(bus, address, 1, MainTemplate(first, IndexForm::None));

    const u8 op = bus.FetchOpcode(address + 1);
    if (first == kPrefixBits)
        return Expand(bus, address, 2, BitTemplate(op, false));
    if (first == kPrefixExtended) {
        if (!IsExtendedInstruction(op) && !IsBlockInstruction(op))
            return {Format("db     $ed,$%02x", op), 2};
        return Expand(bus, address, 2, ExtendedTemplate(op));
    }

    const char* index = first == kPrefixIx ? "ix" : "iy";
    // The last opcode is fetched with Read, as the core does, because the chip treats it as data.
    if (op == kPrefixBits)
        return Expand(bus, address, 4, BitTemplate(bus.Read(address + 3), true), index);
    // A prefix without effect on the next opcode counts as an instruction of one byte. The listing
    // then goes on with that opcode itself, just as the core steps pc back to it.
    if (IndexFormOf(op) == IndexForm::None)
        return {Format("db     $%02x", first), 1};
    return Expand(bus, address, 2, MainTemplate(op, IndexFormOf(op)), index);
}

} // namespace

Disassembly Z80_Disassemble(CMemoryBus& bus, u16 address) {
    const Disassembly instruction = Z80_DisassembleInstruction(bus, address);
    std::string bytes;
    // Four bytes at three characters each just fill the column of 12 below.
    for (int n = 0; n < instruction.length; ++n)
        bytes += Format("%02X ", bus.FetchOpcode(address + n));
    return {Format("%04X: %-12s: %s", address, bytes.c_str(), instruction.text.c_str()), instruction.length};
}

RegisterDump Z80_DumpRegisters(const Z80State& cpu) {
    const Disassembly instruction = Z80_DisassembleInstruction(*cpu.bus, cpu.pc);
    // An opcode length of 0 makes the reader start at SP itself, so the two words are the top of
    // the stack and the one beneath it.
    COperandReader stack(
        cpu.sp, [&](u16 at) { return cpu.bus->FetchOpcode(at); }, 0);
    const u16 top = stack.LittleEndianWord();
    const u16 second = stack.LittleEndianWord();
    // The text is both padded and cut to 19 characters to keep the columns in line. The last field
    // is the address of the following instruction, wrapped to 16 bits.
    return {{Format("%04X: %-19.19s SP: %04X(%04X %04X) FLAGS:%s", cpu.pc, instruction.text.c_str(), cpu.sp, top,
                    second, FlagLetters("SZYHXVNC", cpu.af).c_str()),
             Format("%27sAF:%04X BC:%04X DE:%04X HL:%04X IX:%04X IY:%04X\n", "", cpu.af, cpu.bc, cpu.de, cpu.hl, cpu.ix,
                    cpu.iy),
             ""},
            static_cast<u16>(cpu.pc + instruction.length)};
}

} // namespace vorna
