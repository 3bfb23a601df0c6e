/*
 * Declares the disassembler and the register dump that kI8039Core offers.
 */
#pragma once

#include "cpu/i8039/i8039.h"

namespace vorna {

Disassembly I8039_Disassemble(CMemoryBus& bus, u16 address);
RegisterDump I8039_DumpRegisters(const I8039State& cpu);

} // namespace vorna
