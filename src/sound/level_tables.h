#pragma once

// The volume and pan curves that chips build their tables from.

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
