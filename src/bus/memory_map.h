#pragma once

#include "common/types.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace vorna {

inline constexpr int kPageShift = 8;
inline constexpr int kPageSize = 1 << kPageShift;

// How a region serves an access to address `a`. `data` and `opcodeData` are places in the CPU's memory image.
enum RegionKind {
    REGION_RAM = 0,          // data[a]
    REGION_ROM = 1,          // data[a]; writes are ignored
    REGION_FETCH_ONLY = 2,   // opcodes from data[a], reads from the board; writes are ignored
    REGION_OPCODES = 3,      // opcodes from opcodeData[a], reads from data[a]; writes are ignored
    REGION_BANKED = 4,       // data[(bank << bankShift) + a - bankBase]; writes are ignored
    REGION_BOARD = 5,        // the board's Read and Write
    REGION_BYTE_HANDLER = 6, // opcodes from data[a]; byteRead and byteWrite, which get a & 0xFF
    REGION_OFFSET = 7,       // RAM at data[a - offset] in the wide space; as REGION_FETCH_ONLY in the 64 KB space
    REGION_HANDLER = 8,      // read and write
};

enum class AddressSpace { Narrow, Wide }; // 16 and 24 address bits

using ReadHandler = std::function<int(int address)>;
using WriteHandler = std::function<void(int address, int value)>;

// A range of 256-byte pages. Once the bus is built only `bank` may change, which shows at the next access.
struct MemoryRegion {
    int firstPage = 0;
    int lastPage = 0; // inclusive
    RegionKind readKind = REGION_RAM;
    RegionKind writeKind = REGION_RAM;
    int data = 0;       // image offset of the byte that stands for CPU address 0
    int opcodeData = 0; // the same for the opcodes of REGION_OPCODES
    int offset = 0;
    int bank = 0;
    int bankBase = 0; // first CPU address of the window
    int bankShift = 0;
    ReadHandler byteRead;
    WriteHandler byteWrite;
    ReadHandler read;
    WriteHandler write;
    AddressSpace space = AddressSpace::Narrow;
};

// Takes all port accesses of one CPU in place of the board, with the full port number.
struct PortHandler {
    ReadHandler read;
    WriteHandler write;
};

// One CPU's memory. The image holds the CPU's own address space first, and banked and sample ROMs above it.
struct CpuMemoryMap {
    std::vector<u8> memory;
    std::vector<u8> ports;
    std::deque<MemoryRegion> regions; // a later region takes over the pages of an earlier one
    std::optional<PortHandler> portHandler;
};

} // namespace vorna
