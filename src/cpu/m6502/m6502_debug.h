/*
 * Declares the 6502's disassembler and its register dump, both returning text.
 */
#pragma once

#include "cpu/m6502/m6502.h"

namespace vorna {

Disassembly M6502_Disassemble(CMemoryBus& bus, u16 address);
RegisterDump M6502_DumpRegisters(const M6502State& cpu);

} // namespace vorna
