#pragma once

#include "common/types.h"

#include <span>

namespace vorna {

// The main CPU asks for a sound by setting its flag in shared RAM. The first half of `flags` are these requests, and
// the second half asks for the same sounds to stop.
inline void TurnRequestsIntoStops(std::span<u8> flags) {
    const std::size_t sounds = flags.size() / 2;
    for (std::size_t i = 0; i < sounds; ++i) {
        if (flags[i]) {
            flags[i] = 0;
            flags[sounds + i] = 1;
        }
    }
}

} // namespace vorna
