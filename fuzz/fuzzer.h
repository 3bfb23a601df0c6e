/*
 * Declares what the fuzzers share, and refuses to build where assert would be compiled out.
 */
#pragma once

#include "common/types.h"

#include <cassert>
#include <span>
#include <string_view>

#ifdef NDEBUG
#error The fuzzers state what must hold with assert.
#endif

namespace vorna::fuzz {

// Each fuzzer's one function.
void TryInput(std::span<const u8> input);

// The view shares the memory of `bytes` and must not outlive it.
inline std::string_view AsText(std::span<const u8> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace vorna::fuzz
