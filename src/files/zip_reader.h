#pragma once

#include "common/types.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// A file in an archive, as the central directory describes it.
struct ZipMember {
    std::string name; // without its folders
    u32 crc = 0;
    u32 packedSize = 0;
    u32 size = 0;
    u32 headerOffset = 0;
};

// Reads stored and deflated members of a single-disk zip archive. The stream, a file or bytes in memory, must be able
// to seek and must outlive the reader. Only the directory and the members asked for are read from it.
class CZipReader {
public:
    explicit CZipReader(std::istream& archive);

    // The files of a kind that we can read, in the archive's order. None if it is no archive.
    std::span<const ZipMember> Members() const { return m_members; }

    // The first member of that name, in any folder and any letter case. Nothing if there is none, or if it is damaged,
    // encrypted or too large.
    std::optional<std::vector<u8>> ExtractFile(std::string_view name);

private:
    void ReadDirectory();
    std::optional<std::vector<u8>> Extract(ZipMember member);
    std::optional<std::vector<u8>> Read(u64 offset, u64 count);

    std::istream& m_archive;
    u64 m_nLength = 0;
    std::vector<ZipMember> m_members;
};

} // namespace vorna
