/*
 * Renders the CPU's state and code as text for a debugger: single listing lines and a register
 * dump of three. Both rest on one disassembler, which looks the opcode up in the table that the
 * core decodes with and fills the pattern of its mode from the bytes that follow. Memory is read
 * through the bank registers of the given state, so what an address lists depends on them.
 */
#include "cpu/h6280/h6280_debug.h"

#include "bus/memory_bus.h"
#include "common/text.h"
#include "cpu/h6280/h6280_opcodes.h"
#include "cpu/listing.h"

namespace vorna {

namespace {

using namespace h6280;

u8 Read(const H6280State& cpu, u16 address) {
    return cpu.bus->ReadLarge(cpu.Physical(address));
}

std::string NameOf(u8 op) {
    const Mnemonic mnemonic = H6280_OpInfo[op].mnemonic;
    // Names stand four characters apart: ASL is number 2 and starts at 8.
    std::string name(H6280_Mnemonics.substr(mnemonic * 4, 3));
    // The opcode itself holds the bit, so 0x97 becomes smb1.
    if (mnemonic == BBR || mnemonic == BBS || mnemonic == RMB || mnemonic == SMB)
        name += std::to_string(OpcodeBit(op));
    return name;
}

// B stands for a byte, W for a word and R for the target of a branch.
std::string_view OperandPattern(Mode mode) {
    switch (mode) {
    case Imp: break;
    case Acc: return "a";
    case Imm: return "#B";
    case Zp: return "B";
    case ZpX: return "B,x";
    case ZpY: return "B,y";
    case Abs: return "W";
    case AbsX: return "W,x";
    case AbsY: return "W,y";
    case Ind: return "(B)";
    case IndX: return "(B,x)";
    case IndY: return "(B),y";
    case AbsInd: return "(W)";
    case AbsIndX: return "(W),X";
    case Rel: return "R";
    case ZpRel: return "B R";
    case Block: return "W W W";
    }
    return "";
}

Disassembly H6280_DisassembleInstruction(const H6280State& cpu, u16 address) {
    const u8 op = Read(cpu, address);
    const OpInfo info = H6280_OpInfo[op];
    COperandReader operands(address, [&](u16 at) { return Read(cpu, at); });

    std::string text;
    // ILL has the mode Imp, whose pattern is empty, so the opcode's value is all that follows its
    // name. TST's immediate lies ahead of its other operand and has to be read first.
    if (info.mnemonic == ILL)
        text = Format("$%02X", op);
    else if (info.mnemonic == TST)
        text = Format("#$%02X ", operands.Byte());
    // Letters must follow the order of the operands in memory, as each takes the next one: "W,x"
    // over the bytes 34 12 gives "$1234,x".
    for (const char c : OperandPattern(info.mode)) {
        switch (c) {
        case 'B': text += Format("$%02X", operands.Byte()); break;
        case 'W': text += Format("$%04X", operands.LittleEndianWord()); break;
        case 'R': text += Format("$%04X", operands.BranchTarget()); break;
        default: text += c;
        }
    }
    return {text.empty() ? NameOf(op) : Format("%-5s%s", NameOf(op).c_str(), text.c_str()), operands.Length()};
}

} // namespace

Disassembly H6280_Disassemble(const H6280State& cpu, u16 address) {
    const Disassembly instruction = H6280_DisassembleInstruction(cpu, address);
    return {Format("%04x %s", address, instruction.text.c_str()), instruction.length};
}

RegisterDump H6280_DumpRegisters(const H6280State& cpu) {
    std::string banks = "MMR:"; // as the numbers of their first 256-byte pages
    // A bank of 8 KB holds 32 such pages: bank F8 shows as 1f00.
    for (const u8 bank : cpu.mmr)
        banks += Format("%04x ", bank * 32);
    banks.pop_back();

    const Disassembly instruction = H6280_DisassembleInstruction(cpu, cpu.pc);
    // The next address wraps at 16 bits as pc does: three bytes at FFFE lead to 0001.
    return {{banks,
             Format("A:%02X  P:%02X  X:%02X  Y:%02X  S:%04X  Flags:[%s]", cpu.a, cpu.p, cpu.x, cpu.y, cpu.sp,
                    FlagLetters("NVTBDIZC", cpu.p).c_str()),
             Format("%04X %02X : %s", cpu.pc, Read(cpu, cpu.pc), instruction.text.c_str())},
            static_cast<u16>(cpu.pc + instruction.length)};
}

} // namespace vorna
