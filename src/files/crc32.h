#pragma once

#include "common/types.h"

#include <span>

namespace vorna {

// The checksum of zip archives.
u32 Crc32(std::span<const u8> bytes);

} // namespace vorna
