#pragma once

#include "cpu/z80/z80.h"

namespace vorna {

// One line of a listing: the address, the instruction's bytes and its text.
Disassembly Z80_Disassemble(CMemoryBus& bus, u16 address);

RegisterDump Z80_DumpRegisters(const Z80State& cpu);

} // namespace vorna
