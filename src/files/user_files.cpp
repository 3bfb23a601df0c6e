/*
 * Reads the user's files and lists folders, and reports failure through the result rather than a
 * filesystem exception. ReadWholeFile builds on ReadBytes.
 */
#include "files/user_files.h"

#include "common/text.h"

#include <algorithm>
#include <fstream>

namespace vorna {

namespace fs = std::filesystem;

std::optional<std::vector<u8>> ReadBytes(std::istream& stream, u64 offset, u64 count) {
    std::vector<u8> bytes(count);
    // An earlier read past the end leaves the stream failed, and the seek would then fail too.
    stream.clear();
    if (!stream.seekg(offset) || !stream.read(reinterpret_cast<char*>(bytes.data()), count))
        return std::nullopt;
    return bytes;
}

bool CanOpen(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Trying a pipe would wait for its writer.
    return fs::is_regular_file(status) ? std::ifstream(path).is_open() : fs::is_other(status);
}

std::optional<std::vector<u8>> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const u64 size = fs::file_size(path, error);
    if (error || size > kMaxFileSize)
        return std::nullopt;
    // A failed open shows in ReadBytes, where the seek fails.
    std::ifstream file(path, std::ios::binary);
    return ReadBytes(file, 0, size);
}

std::vector<fs::path> FilesInFolder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder gives an empty list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (std::error_code brokenLink; entry->is_regular_file(brokenLink))
            files.push_back(entry->path());
    }
    // The name itself breaks ties, so "A.ini" and "a.ini" have a fixed order.
    std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(ToLower(file.native()), file.native()); });
    return files;
}

} // namespace vorna
