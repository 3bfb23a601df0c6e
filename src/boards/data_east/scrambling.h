#pragma once

#include "common/types.h"

namespace vorna {

// Some programs are protected by crossing two data lines between the ROM and the CPU.
constexpr u8 SwapDataLines(u8 byte, int first, int second) {
    return Bit(byte, first) == Bit(byte, second) ? byte : byte ^ (1 << first | 1 << second);
}

} // namespace vorna
