/*
 * Text views of code in memory and of the registers.
 */
#pragma once

#include "cpu/m6809/m6809.h"

namespace vorna {

Disassembly M6809_Disassemble(CMemoryBus& bus, u16 address);
RegisterDump M6809_DumpRegisters(const M6809State& cpu);

} // namespace vorna
