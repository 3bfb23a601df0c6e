#pragma once

#include "common/types.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace vorna {

// No ROM comes near this size. A file or a member of an archive that claims more is not read.
inline constexpr u64 kMaxFileSize = 64 << 20;

// The `count` bytes at `offset`; nothing if the stream lacks some. The caller has checked that `count` is reasonable.
std::optional<std::vector<u8>> ReadBytes(std::istream& stream, u64 offset, u64 count);

// Whether `path` is there, is no folder and may be read.
bool CanOpen(const std::filesystem::path& path);

// Nothing if the file is too large, has no size (a pipe, a device) or cannot be read.
std::optional<std::vector<u8>> ReadWholeFile(const std::filesystem::path& path);

// The ordinary files in a folder, in the order of their names with letter case set aside.
std::vector<std::filesystem::path> FilesInFolder(const std::filesystem::path& folder);

} // namespace vorna
