#pragma once

#include <algorithm>
#include <array>

namespace vorna {

inline constexpr std::array kDpcmChanges = {0, 1, 4, 9, 16, 25, 36, 49, -64, -49, -36, -25, -16, -9, -4, -1};

// Konami's 4-bit DPCM: a nibble adds its signed square to a signal that leaks, and that stays within -limit and
// limit - 1.
constexpr int DecodeKonamiDpcm(int signal, int nibble, int limit) {
    return std::clamp((signal * 62 >> 6) + kDpcmChanges[nibble], -limit, limit - 1);
}

} // namespace vorna
