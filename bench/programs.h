#pragma once

// The made-up ROMs of the workloads.

#include "common/types.h"

#include <initializer_list>
#include <vector>

namespace vorna::bench {

using Bytes = std::vector<u8>;

// Each program steps eight tracks round and round as a sound driver would, but never waits. After every round it
// writes a count to this address, or to port 1 on the I8039.
inline constexpr int kProgramOutput = 0x9800;

// These start at address 0.
Bytes Z80Program(u8 ramPage);
Bytes I8039Program();
Bytes BusyOpmProgram(); // busy_opm.asm

struct MemoryWrite {
    u16 address;
    u8 value;
};

// After the writes of `setUp`, writes `first` and `second` by turns to `line` as fast as a Z80 can, and counts its
// rounds at `counter`. An NMI returns at once.
Bytes Z80StartLineProgram(u16 line, u8 first, u8 second, u16 counter, std::initializer_list<MemoryWrite> setUp = {});

// For a Hu6280 board with RAM at physical 1F0000: maps 10000 at 8000 and runs rows of 64 CSH and a NOP from there,
// which the cycle tables price at 0 and 2, and counts its rounds at 2000. Its ROM is 128 KB.
Bytes Hu6280FreeOpcodeProgram();

// For the same board: runs LDA # and two CSH by turns from the page that E000 shows after a reset, so that its
// priced instructions pay for every free opcode as it comes, and a NOP after every 32 pairs. An LDA # that ends a
// slice loses the cycle that it takes beyond it, which the NOPs make up for. Its ROM is 128 KB.
Bytes Hu6280PaidFreeOpcodeProgram();

// These are the top 16 KB of the address space. The Motorola CPUs need RAM at 8000.
Bytes M6809Program();
Bytes M6800Program();
Bytes M6502Program(); // also for the Hu6280

// A noisy wave that any of the chips can play, since it holds none of their end marks. It begins with the tables for
// phrase 1 of an MSM6295 and sample 0 of a uPD7759.
Bytes Samples(int size);

} // namespace vorna::bench
