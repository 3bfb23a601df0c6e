#pragma once

#include "common/types.h"

#include <algorithm>
#include <span>

namespace vorna {

// A view of a memory or port image that any index is safe with: outside the image it reads 0 and writes nothing.
class CImageView {
public:
    CImageView() = default;
    explicit CImageView(std::span<u8> bytes) : m_bytes(bytes) {}

    u8& operator[](s64 index) {
        if (static_cast<u64>(index) < m_bytes.size()) [[likely]]
            return m_bytes[index];
        m_nOutside = 0;
        return m_nOutside;
    }
    u8 operator[](s64 index) const { return static_cast<u64>(index) < m_bytes.size() ? m_bytes[index] : 0; }

    // The bytes from `offset` to the end of the image; none if it lies outside.
    std::span<u8> From(s64 offset) const {
        return static_cast<u64>(offset) < m_bytes.size() ? m_bytes.subspan(offset) : std::span<u8>();
    }

    // As many of the `length` bytes at `offset` as the image has.
    std::span<u8> Slice(s64 offset, s64 length) const {
        const std::span<u8> rest = From(offset);
        return rest.first(std::clamp<s64>(length, 0, std::ssize(rest)));
    }

private:
    std::span<u8> m_bytes;
    u8 m_nOutside = 0;
};

} // namespace vorna
