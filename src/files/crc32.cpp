/*
 * Computes the CRC-32 sixteen bytes at a time from tables built at compile time, then byte by byte
 * for the last 0 to 15. One running value goes through both loops; it starts as all ones and is
 * inverted at the end, so empty input gives 0.
 */
#include "files/crc32.h"

#include "files/little_endian.h"

#include <array>

namespace vorna {

namespace {

constexpr u32 kPolynomial = 0xEDB88320; // bit-reversed
constexpr std::size_t kStride = 16;

// kRemainders[n][b] is what the byte b leaves when n more bytes follow it, so a stride's look-ups are independent.
constexpr auto kRemainders = [] {
    std::array<std::array<u32, 256>, kStride> tables{};
    for (u32 byte = 0; byte < 256; ++byte) {
        u32 remainder = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit)
                remainder = (remainder >> 1) ^ (remainder & 1 ? kPolynomial : 0);
            table[byte] = remainder;
        }
    }
    return tables;
}();

// The low byte came first in the input, so the word's three other bytes follow it as well.
u32 Remainder(u32 word, std::size_t bytesAfter) {
    return kRemainders[bytesAfter + 3][word & 0xFF] ^ kRemainders[bytesAfter + 2][(word >> 8) & 0xFF] ^
           kRemainders[bytesAfter + 1][(word >> 16) & 0xFF] ^ kRemainders[bytesAfter][word >> 24];
}

} // namespace

u32 Crc32(std::span<const u8> bytes) {
    u32 crc = ~0u;
    for (; bytes.size() >= kStride; bytes = bytes.subspan(kStride)) {
        const auto word = [&](std::size_t offset) { return LoadLittleEndian<u32>(bytes, offset); };
        // The running value touches just the next four bytes, hence word(0).
        crc = Remainder(word(12), 0) ^ Remainder(word(8), 4) ^ Remainder(word(4), 8) ^ Remainder(word(0) ^ crc, 12);
    }
    for (const u8 byte : bytes)
        crc = (crc >> 8) ^ kRemainders[0][(crc ^ byte) & 0xFF];
    return ~crc;
}

} // namespace vorna
