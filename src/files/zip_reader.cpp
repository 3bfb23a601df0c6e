/*
 * Finds the members of a zip archive and unpacks them one at a time on request. The constructor
 * takes the stream's length and calls ReadDirectory, which looks for the end record, follows it to
 * the central directory and fills m_members; when that fails, the list stays empty. ExtractFile
 * searches that list, and Extract goes from the member's local header to its data, unpacks it and
 * checks the CRC. The stream is read through Read, which holds requests within m_nLength.
 */
#include "files/zip_reader.h"

#include "common/text.h"
#include "files/crc32.h"
#include "files/inflate.h"
#include "files/little_endian.h"
#include "files/user_files.h"

#include <algorithm>
#include <istream>

namespace vorna {

namespace {

enum Method { METHOD_STORED = 0, METHOD_DEFLATED = 8 };
enum Flag { FLAG_ENCRYPTED = 1 << 0, FLAG_DATA_DESCRIPTOR = 1 << 3 };

constexpr int kNewestVersion = 20; // 2.0: deflate, and no 64-bit sizes
// With 22 bytes for the record itself, this leaves room for a comment of 8170 bytes.
constexpr u64 kEndRecordSearch = 8192;
constexpr u64 kMaxRead = 2 * kMaxFileSize; // deflate may make a member larger
constexpr u64 kBestDeflateRatio = 1032;    // the longest match, 258 bytes, in two bits

// Views of the archive's three records. Each is given at least kSize bytes.
struct Record {
    u16 Word(std::size_t offset) const { return LoadLittleEndian<u16>(bytes, offset); }
    u32 Long(std::size_t offset) const { return LoadLittleEndian<u32>(bytes, offset); }

    std::span<const u8> bytes;
};

struct ZipEndOfCentralDir : Record {
    static constexpr std::size_t kSize = 22;

    bool HasSignature() const { return Long(0) == 0x06054B50; }
    u16 Disk() const { return Word(4); }
    bool IsSingleDisk() const { return Disk() == Word(6) && Word(8) == EntryCount(); }
    u16 EntryCount() const { return Word(10); }
    u32 DirectorySize() const { return Long(12); }
    u32 DirectoryOffset() const { return Long(16); }
};

struct ZipCentralEntry : Record {
    static constexpr std::size_t kSize = 46;

    u16 VersionNeeded() const { return Word(6); }
    u16 Method() const { return Word(10); }
    u32 Crc() const { return Long(16); }
    u32 PackedSize() const { return Long(20); }
    u32 Size() const { return Long(24); }
    std::size_t Length() const { return kSize + Word(28) + Word(30) + Word(32); } // with name, extra field and comment
    u16 Disk() const { return Word(34); }
    u32 HeaderOffset() const { return Long(42); }
    // This reads beyond kSize, so Length() must first be checked against the bytes.
    std::string Path() const { return {bytes.begin() + kSize, bytes.begin() + kSize + Word(28)}; }
};

struct ZipLocalHeader : Record {
    static constexpr std::size_t kSize = 30;

    u16 Flags() const { return Word(6); }
    u16 Method() const { return Word(8); }
    u32 Crc() const { return Long(14); }
    u32 PackedSize() const { return Long(18); }
    u32 Size() const { return Long(22); }
    std::size_t Length() const { return kSize + Word(26) + Word(28); } // with name and extra field
};

// Only the archive's comment follows the end record.
std::optional<ZipEndOfCentralDir> FindEndRecord(std::span<const u8> tail) {
    // Tries the end of the file first, then one byte further back at a time. A comment of 10 bytes
    // puts the record at length 32.
    for (std::size_t length = ZipEndOfCentralDir::kSize; length <= tail.size(); ++length) {
        if (const ZipEndOfCentralDir end{{tail.last(length)}}; end.HasSignature())
            return end;
    }
    return std::nullopt;
}

std::vector<ZipMember> ListMembers(std::span<const u8> directory, const ZipEndOfCentralDir& end) {
    std::vector<ZipMember> members;
    for (int i = 0; i < end.EntryCount(); ++i) {
        const ZipCentralEntry entry{{directory}};
        // The order matters: Length() reads fields that are there only if kSize bytes are. A
        // directory cut short keeps the members found so far.
        if (directory.size() < ZipCentralEntry::kSize || directory.size() < entry.Length())
            break;
        directory = directory.subspan(entry.Length());

        const std::string path = entry.Path();
        // Without a "/", rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('/') + 1); // empty for a folder
        const bool knownMethod = entry.Method() == METHOD_STORED || entry.Method() == METHOD_DEFLATED;
        if (!name.empty() && knownMethod && entry.VersionNeeded() <= kNewestVersion && entry.Disk() == end.Disk())
            members.push_back({name, entry.Crc(), entry.PackedSize(), entry.Size(), entry.HeaderOffset()});
    }
    return members;
}

std::optional<std::vector<u8>> Unpack(int method, std::vector<u8> packed, std::size_t size) {
    if (method == METHOD_STORED && size == packed.size())
        return packed;
    // Bounds the allocation by what the data could yield: 10 packed bytes allow 10320 at most.
    if (method == METHOD_DEFLATED && size <= packed.size() * kBestDeflateRatio) {
        std::vector<u8> bytes(size);
        if (Inflate(packed, bytes) == size)
            return bytes;
    }
    return std::nullopt;
}

} // namespace

CZipReader::CZipReader(std::istream& archive) : m_archive(archive) {
    // tellg gives -1 for a stream that failed; as 0 it leads to an empty list.
    m_nLength = std::max<s64>(m_archive.seekg(0, std::ios::end).tellg(), 0);
    ReadDirectory();
}

std::optional<std::vector<u8>> CZipReader::ExtractFile(std::string_view name) {
    for (const ZipMember& member : m_members) {
        // A first match that cannot be extracted ends the search; later ones of the same name are
        // not tried.
        if (EqualsIgnoringCase(member.name, name))
            return Extract(member);
    }
    return std::nullopt;
}

void CZipReader::ReadDirectory() {
    // A shorter archive is searched whole, and the offset below cannot drop under 0.
    const u64 tailLength = std::min(m_nLength, kEndRecordSearch);
    const auto tail = Read(m_nLength - tailLength, tailLength);
    const auto end = tail ? FindEndRecord(*tail) : std::nullopt;
    if (!end || !end->IsSingleDisk())
        return;
    if (const auto directory = Read(end->DirectoryOffset(), end->DirectorySize()))
        m_members = ListMembers(*directory, *end);
}

std::optional<std::vector<u8>> CZipReader::Extract(ZipMember member) {
    const auto headerBytes = Read(member.headerOffset, ZipLocalHeader::kSize);
    if (!headerBytes)
        return std::nullopt;
    const ZipLocalHeader header{{*headerBytes}};

    // A writer that cannot seek learns these too late for the local header.
    if (!(header.Flags() & FLAG_DATA_DESCRIPTOR)) {
        member.crc = header.Crc();
        member.packedSize = header.PackedSize();
        member.size = header.Size();
    }
    // This has to follow the step above, which may have replaced the size.
    if ((header.Flags() & FLAG_ENCRYPTED) || member.size > kMaxFileSize)
        return std::nullopt;

    // The local header's own length counts, since its extra field may differ from the directory's.
    auto bytes = Read(member.headerOffset + header.Length(), member.packedSize);
    if (bytes)
        bytes = Unpack(header.Method(), std::move(*bytes), member.size);
    if (!bytes || Crc32(*bytes) != member.crc)
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<u8>> CZipReader::Read(u64 offset, u64 count) {
    // The callers' offsets come from 32-bit fields or from m_nLength, so the u64 sum cannot wrap.
    if (count > kMaxRead || offset + count > m_nLength)
        return std::nullopt;
    return ReadBytes(m_archive, offset, count);
}

} // namespace vorna
