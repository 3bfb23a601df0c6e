#pragma once

// The volume and pan curves that chips build their tables from.

#include "common/types.h"

#include <array>

namespace vorna {

// The amplitude ratio of a few decibels, by the exponential series.
constexpr double RatioOfDecibels(double decibels) {
    constexpr double kLn10 = 2.302585092994046;
    double sum = 1;
    double term = 1;
    for (int n = 1; n < 20; ++n)
        sum += term *= decibels / 20 * kLn10 / n;
    return sum;
}

// Levels that fall from `top` by so many decibels an entry, rounded down.
template <int kEntries>
constexpr std::array<int, kEntries> AttenuationTable(double top, double decibels) {
    const double ratio = RatioOfDecibels(decibels);
    std::array<int, kEntries> table{};
    for (int& level : table) {
        level = static_cast<int>(top);
        top /= ratio;
    }
    return table;
}

// The square root of a whole number, rounded to the nearest double as the floating-point unit rounds it.
constexpr double SquareRoot(int number) {
    using Wide = unsigned __int128;
    if (number <= 0)
        return 0;
    int exponent = 0; // 2^exponent <= root < 2^(exponent + 1)
    while (s64{4} << 2 * exponent <= number)
        ++exponent;
    // The root's 53 significant bits are the whole root of the number moved up by twice as many places.
    const int shift = 52 - exponent;
    const Wide scaled = Wide{static_cast<u32>(number)} << 2 * shift;
    Wide root = 0;
    for (int bit = 53; bit >= 0; --bit) {
        const Wide trial = root | Wide{1} << bit;
        if (trial * trial <= scaled)
            root = trial;
    }
    root += scaled - root * root > root; // the nearest one: a root never lies halfway
    return static_cast<double>(static_cast<u64>(root)) / static_cast<double>(u64{1} << shift);
}

// One side's level at constant power for positions 0 to kLast: 256 * sqrt(position / kLast), rounded down.
template <int kLast>
constexpr std::array<int, kLast + 1> PanTable() {
    std::array<int, kLast + 1> table{};
    for (int position = 0, level = 0; position <= kLast; ++position) {
        while ((level + 1) * (level + 1) * kLast <= position * 256 * 256)
            ++level;
        table[position] = level;
    }
    return table;
}

} // namespace vorna
