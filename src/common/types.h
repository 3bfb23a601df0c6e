#pragma once

#include <cstddef>
#include <cstdint>

namespace vorna {

using s8 = std::int8_t;
using s16 = std::int16_t;
using s32 = std::int32_t;
using s64 = std::int64_t;
using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

// Volumes and gains are fixed point.
inline constexpr int kUnity = 256;

// The emulation counts time in ticks of 10 microseconds.
inline constexpr int kTicksPerSecond = 100'000;

// One frame of output, as the sound device and a WAV file take it.
struct StereoFrame {
    s16 left = 0;
    s16 right = 0;

    bool operator==(const StereoFrame&) const = default;
};

// Bit `n` of a register.
constexpr int Bit(int value, int n) {
    return (value >> n) & 1;
}

// The field of `width` bits whose lowest is bit `first`.
constexpr int Bits(int value, int first, int width) {
    return (value >> first) & ((1 << width) - 1);
}

constexpr bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace vorna
