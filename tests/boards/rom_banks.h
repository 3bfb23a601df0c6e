#pragma once

#include "boards/board_rig.h"

namespace vorna::test {

// A first number that tells block 0 from the zeros that are read outside the ROM.
inline constexpr int kBank0 = 0x80;

// A ROM in which every byte is the number of the block that it lies in.
inline Bytes NumberedBlocks(int blocks, int blockSize, int first = 0) {
    Bytes rom;
    for (int block = 0; block < blocks; ++block)
        rom.insert(rom.end(), blockSize, first + block);
    return rom;
}

// The number of the block that fills a window, or -1 when the window straddles two.
inline int BlockAt(CBoardRig& rig, int window, int size) {
    const int number = rig.Read(window);
    return number == rig.Read(window + size - 1) ? number : -1;
}

} // namespace vorna::test
