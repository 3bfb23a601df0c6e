/*
 * Declares the 6800's disassembler and its register dump, both returning text.
 */
#pragma once

#include "cpu/m6800/m6800.h"

namespace vorna {

Disassembly M6800_Disassemble(CMemoryBus& bus, u16 address);
RegisterDump M6800_DumpRegisters(const M6800State& cpu);

} // namespace vorna
