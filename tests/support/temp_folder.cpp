/*
 * Gives tests a folder of their own, whole-file reading and writing, and repeatable pseudo-random
 * bytes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorna::test {

namespace fs = std::filesystem;

CTempFolder::CTempFolder() {
    std::string name = fs::temp_directory_path() / "vorna-XXXXXX";
    // mkdtemp replaces the six X in place with a unique ending, so `name` holds the real path
    // afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_path = name;
}

CTempFolder::~CTempFolder() {
    std::error_code error;
    // With an error code, a failure to delete is ignored instead of thrown out of the destructor.
    fs::remove_all(m_path, error);
}

fs::path CTempFolder::Write(const fs::path& name, std::string_view text) const {
    const fs::path path = m_path / name;
    fs::create_directories(path.parent_path());
    // The flush brings out errors of the buffered write while they can still be checked.
    if (!std::ofstream(path, std::ios::binary).write(text.data(), std::ssize(text)).flush())
        throw std::runtime_error("cannot write " + path.string());
    return path;
}

fs::path CTempFolder::Write(const fs::path& name, std::span<const u8> bytes) const {
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::vector<u8> RandomBytes(std::size_t count, u32 seed) {
    std::vector<u8> bytes(count);
    // Adding 1 in 64 bits keeps the state from being 0, even for the highest seed.
    u64 state = (seed + 1ULL) * 0x9E3779B97F4A7C15;
    for (u8& byte : bytes) {
        state = state * 6364136223846793005 + 1442695040888963407;
        // Takes the top byte because the low bits of such a generator repeat after short periods.
        byte = state >> 56;
    }
    return bytes;
}

} // namespace vorna::test
