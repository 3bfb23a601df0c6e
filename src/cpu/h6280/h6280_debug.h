#pragma once

#include "cpu/h6280/h6280.h"

namespace vorna {

// One line of a listing: the logical address and the instruction's text.
Disassembly H6280_Disassemble(const H6280State& cpu, u16 address);

RegisterDump H6280_DumpRegisters(const H6280State& cpu);

} // namespace vorna
