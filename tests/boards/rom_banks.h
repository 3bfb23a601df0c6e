#pragma once

#include "boards/board_rig.h"

namespace vorna::test {

// A ROM in which every byte is the number of the block that it lies in.
inline Bytes NumberedBlocks(int blocks, int blockSize) {
    Bytes rom;
    for (int block = 0; block < blocks; ++block)
        rom.insert(rom.end(), blockSize, block);
    return rom;
}

} // namespace vorna::test
