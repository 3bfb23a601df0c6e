#pragma once

#include "common/types.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::test {

// An empty folder that goes away, with all in it, at the end of a test.
class CTempFolder {
public:
    CTempFolder();
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Creates the file and the folders that lead to it, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;
    std::filesystem::path Write(const std::filesystem::path& name, std::span<const u8> bytes) const;

private:
    std::filesystem::path m_path;
};

// Empty when there is no such file.
std::string ReadFile(const std::filesystem::path& path);

// The same bytes for the same seed.
std::vector<u8> RandomBytes(std::size_t count, u32 seed);

} // namespace vorna::test
