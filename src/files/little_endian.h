#pragma once

#include "common/types.h"

#include <bit>
#include <cstring>
#include <span>

namespace vorna {

// The little-endian number at `offset`, which the caller knows to lie within `bytes`.
template <typename Word>
Word LoadLittleEndian(std::span<const u8> bytes, std::size_t offset) {
    static_assert(std::endian::native == std::endian::little);
    Word word;
    std::memcpy(&word, bytes.subspan(offset, sizeof word).data(), sizeof word);
    return word;
}

} // namespace vorna
