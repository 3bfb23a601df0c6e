/*
 * Finds the files of one ROM set and copies them into a memory image. The first usable archive
 * among the zip folders is the sole source when there is one; the ROM folders are searched, in
 * order, only when there is none. Loading and listing both make this choice afresh on each call.
 * Load then places the bytes according to the copy mode and reports what did not fit.
 */
#include "files/rom_loader.h"

#include "common/message_sink.h"
#include "common/player_settings.h"
#include "common/text.h"
#include "files/user_files.h"
#include "files/zip_reader.h"
#include "platform/paths.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace vorna {

namespace fs = std::filesystem;

namespace {

// The three ways to copy. Each returns how many of the file's bytes it dealt with: all of them unless room ran out.

std::size_t CopyPlain(std::span<const u8> file, std::span<u8> room) {
    const std::size_t count = std::min(file.size(), room.size());
    std::copy_n(file.data(), count, room.data());
    return count;
}

std::size_t CopyToLane(std::span<const u8> file, std::span<u8> room, std::size_t lane) {
    // Rounds up for lane 0 and down for lane 1: a room of 5 takes three bytes at 0, 2 and 4, or
    // two at 1 and 3.
    const std::size_t count = std::min(file.size(), (room.size() + 1 - lane) / 2);
    for (std::size_t i = 0; i < count; ++i)
        room[2 * i + lane] = file[i];
    return count;
}

// An odd last byte has no partner and is skipped, yet counts as dealt with, so that it does not
// look like a truncation. Seven bytes into a room of 3 return 7; into a room of 2 they return 4.
std::size_t CopyFromLane(std::span<const u8> file, std::span<u8> room, std::size_t lane) {
    const std::size_t words = file.size() / 2;
    const std::size_t count = std::min(words, room.size());
    for (std::size_t i = 0; i < count; ++i)
        room[i] = file[2 * i + lane];
    return count == words ? file.size() : 2 * count;
}

std::size_t Copy(std::span<const u8> file, std::span<u8> room, RomCopyMode mode) {
    switch (mode) {
    case ROMCOPY_TO_EVEN: return CopyToLane(file, room, 0);
    case ROMCOPY_TO_ODD: return CopyToLane(file, room, 1);
    case ROMCOPY_FROM_EVEN: return CopyFromLane(file, room, 0);
    case ROMCOPY_FROM_ODD: return CopyFromLane(file, room, 1);
    default: return CopyPlain(file, room);
    }
}

// A separator would make a driver path lead to another file, and a control character would cut the name or a log line.
bool IsPlainName(std::string_view name) {
    // Taking the character as u8 keeps bytes from 0x80 up out of the control range, so names with
    // such bytes pass.
    return std::ranges::none_of(name, [](u8 c) { return c == '\\' || c < ' '; });
}

} // namespace

// Either pointer may be null, which turns that output off. Later calls use both, so what they
// point to must live on.
CRomLoader::CRomLoader(const PlayerSettings& settings, std::string setName, CMessageSink* messages,
                       std::ostream* loadLog)
    : m_zipFolders(settings.ZipRomsDir), m_romFolders(settings.RomsDir), m_setName(std::move(setName)),
      m_pMessages(messages), m_pLoadLog(loadLog) {}

bool CRomLoader::Load(std::string_view driverPath, std::span<u8> image, s64 offset, bool quiet, RomCopyMode mode,
                      u32* length) const {
    const std::vector<std::string> parts = Split(driverPath, "\\/");
    if (parts.size() < 3)
        return false;
    // Only the third part counts; the set's name comes from the constructor, not from the path.
    const std::string& file = parts[2];

    const auto archive = FindArchive();
    const auto bytes = archive ? ReadFromArchive(*archive, file, quiet) : ReadFromFolders(file);
    if (!bytes)
        return false;
    // Logs the file's full size, even if the copy below is cut short.
    if (m_pLoadLog)
        *m_pLoadLog << Format("%s,%s,%zu,\n", m_setName.c_str(), file.c_str(), bytes->size());

    // The cast turns a negative offset into a huge one, so it gets an empty room just like an
    // offset past the end. The load still succeeds, but is reported as truncated.
    const std::span<u8> room = static_cast<u64>(offset) < image.size() ? image.subspan(offset) : std::span<u8>();
    const std::size_t used = Copy(*bytes, room, mode);
    if (used < bytes->size())
        Report("Truncated: " + InSet(file));
    // Counts bytes of the file, not of the image: the FROM modes use two for each byte they write.
    if (length)
        *length = used;
    return true;
}

std::vector<RomFileEntry> CRomLoader::ListFiles() const {
    std::vector<RomFileEntry> files;
    std::set<std::string> seen;
    const auto add = [&](const std::string& name, u64 size) {
        // Names that differ only in case are one file, and the first found wins, as the folders
        // are searched in order.
        if (IsPlainName(name) && seen.insert(ToLower(name)).second)
            files.push_back({name, size});
    };

    if (const auto archive = FindArchive()) {
        std::ifstream stream(ResolvePath(*archive), std::ios::binary);
        const CZipReader zip(stream);
        for (const ZipMember& member : zip.Members())
            add(member.name, member.size);
        return files;
    }
    for (const std::string& folder : m_romFolders) {
        for (const fs::path& path : FilesInFolder(ResolvePath(folder + '\\' + m_setName))) {
            std::error_code error;
            if (const u64 size = fs::file_size(path, error); !error && CanOpen(path))
                add(path.filename(), size);
        }
    }
    return files;
}

void CRomLoader::ReportMissing(const std::string& file) const {
    const auto archive = FindArchive();
    Report(archive ? "NotFound:" + file + '[' + *archive + ']' : "NotFound: " + InSet(file));
}

// The archive's path as messages show it.
std::optional<std::string> CRomLoader::FindArchive() const {
    for (const std::string& folder : m_zipFolders) {
        const std::string archive = folder + '\\' + m_setName + ".zip";
        const fs::path path = ResolvePath(archive);
        // The error_code overload does not throw. An archive that cannot be opened is passed over,
        // so that later folders still get their turn.
        if (std::error_code error; fs::is_regular_file(path, error) && CanOpen(path))
            return archive;
    }
    return std::nullopt;
}

std::optional<std::vector<u8>> CRomLoader::ReadFromArchive(const std::string& archive, const std::string& file,
                                                           bool quiet) const {
    std::ifstream stream(ResolvePath(archive), std::ios::binary);
    auto bytes = CZipReader(stream).ExtractFile(file);
    if (!bytes && !quiet)
        ReportMissing(file);
    return bytes;
}

std::optional<std::vector<u8>> CRomLoader::ReadFromFolders(const std::string& file) const {
    for (const std::string& folder : m_romFolders) {
        const fs::path path = ResolvePath(folder + '\\' + InSet(file));
        if (!CanOpen(path))
            continue;
        // The first file that opens settles the search: if reading it then fails, later folders
        // are not tried.
        auto bytes = ReadWholeFile(path);
        if (!bytes)
            Report("LoadError: " + InSet(file));
        return bytes;
    }
    ReportMissing(file);
    return std::nullopt;
}

std::string CRomLoader::InSet(const std::string& file) const {
    return m_setName + '\\' + file;
}

void CRomLoader::Report(const std::string& text) const {
    if (m_pMessages)
        m_pMessages->AddMessage(text, true);
}

} // namespace vorna
