#pragma once

#include "boards/board_rig.h"

namespace vorna::test {

// Runs a halted board for half a second, and reads the latch after each interrupt.
inline std::vector<int> CommandsAt(CBoardRig& rig, Place latch) {
    std::vector<int> commands;
    for (int block = 0; block < 50; ++block) {
        rig.interrupts.clear();
        rig.Render(0.01);
        if (!rig.interrupts.empty())
            commands.push_back(rig.Read(latch));
    }
    return commands;
}

} // namespace vorna::test
