#pragma once

#include "boards/board_rig.h"

namespace vorna::test {

// Stamps each bank of the ROM at image offset `rom` with its number plus one, in its last byte.
inline void NumberBanks(CBoardRig& rig, int rom, int size, int count) {
    for (int bank = 0; bank < count; ++bank)
        rig.Image()[rom + (bank + 1) * size - 1] = bank + 1;
}

// The numbered bank in the window that ends at `lastAddress`, or -1.
inline int BankAt(CBoardRig& rig, int lastAddress) {
    return rig.Read(lastAddress) - 1;
}

} // namespace vorna::test
