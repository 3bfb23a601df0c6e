#pragma once

#include <filesystem>
#include <string_view>

namespace vorna {

// The file that a user or a board means by `text`, taken from `base` (the current directory when empty) unless it is
// absolute. `\` and `/` both separate, and each name matches exactly first, then in any letter case. Names that match
// nothing stay as they are written, so the result also serves to create a file.
std::filesystem::path ResolvePath(std::string_view text, const std::filesystem::path& base = {});

// The folder of the executable.
std::filesystem::path ProgramDirectory();

} // namespace vorna
