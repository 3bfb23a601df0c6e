#pragma once

#include "common/types.h"

#include <optional>
#include <span>

namespace vorna {

// Decodes a DEFLATE stream (RFC 1951) into the start of `output` and returns its length; the rest of `output` may be
// overwritten. Nothing when the stream is damaged, ends early or does not fit.
std::optional<std::size_t> Inflate(std::span<const u8> input, std::span<u8> output);

} // namespace vorna
