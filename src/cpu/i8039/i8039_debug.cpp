/*
 * Renders I8039 instructions and registers as text. Both entry points go through
 * I8039_DisassembleInstruction, which finds the opcode's form and replaces each % mark in its text
 * with an operand. The second byte is read from the bus only when a mark needs it, and that read
 * is also what makes the length 2.
 */
#include "cpu/i8039/i8039_debug.h"

#include "bus/memory_bus.h"
#include "common/text.h"
#include "cpu/i8039/i8039_opcodes.h"
#include "cpu/listing.h"

namespace vorna {

namespace {

using namespace i8039;

Disassembly I8039_DisassembleInstruction(CMemoryBus& bus, u16 address) {
    const u8 opcode = bus.FetchOpcode(address);
    const Form form = FormOf(opcode);
    if (form.text.empty())
        return {Format("db   %2.2x", opcode), 1};

    Disassembly line{.length = 1};
    const u16 second = NextInBank(address);
    const auto secondByte = [&] {
        line.length = 2;
        return bus.Read(second);
    };
    for (size_t i = 0; i < form.text.size(); ++i) {
        if (form.text[i] != '%') {
            line.text += form.text[i];
            continue;
        }
        switch (form.text[++i]) {
        case 'X': line.text += Format("%X", secondByte()); break;
        // The page is that of the operand byte, as in JumpIf of the core.
        case 'J': line.text += Format("$%04X", InPageOf(second, secondByte())); break;
        // The bank is left out, so 0x64 0x20 shows $0320 even with MB1 selected.
        case 'A': line.text += Format("$%04X", HighField(opcode) << 8 | secondByte()); break;
        case 'R': line.text += Format("r%d", opcode & form.field); break;
        case 'P': line.text += Format("p%d", 4 + (opcode & form.field)); break;
        case 'B': line.text += Format("%d", HighField(opcode)); break;
        }
    }
    return line;
}

} // namespace

Disassembly I8039_Disassemble(CMemoryBus& bus, u16 address) {
    const Disassembly instruction = I8039_DisassembleInstruction(bus, address);
    return {Format("%04x %s", address, instruction.text.c_str()), instruction.length};
}

// The core has no latch for BUS, which therefore always shows 0.
RegisterDump I8039_DumpRegisters(const I8039State& cpu) {
    const Disassembly next = I8039_DisassembleInstruction(*cpu.bus, cpu.pc);
    // SP is shown as a byte offset into the stack, so level 3 reads 06.
    return {{Format("A:%02X  SP:%02X  PSW:%02X  BUS:00  F1:%04X  Flags:[%s]", cpu.a, Bits(cpu.psw, 0, 3) * 2, cpu.psw,
                    cpu.f1, FlagLetters("CAFB", cpu.psw).c_str()),
             Format("%04X %02X : %s", cpu.pc, cpu.bus->Read(cpu.pc), next.text.c_str())},
            NextInBank(next.length == 2 ? NextInBank(cpu.pc) : cpu.pc)};
}

} // namespace vorna
