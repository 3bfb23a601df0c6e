#pragma once

#include "common/types.h"
#include "files/path_list.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

class CMessageSink;
struct PlayerSettings;

// TO spreads a file over every other byte of the image, to make 16-bit words of two 8-bit ROMs. FROM takes every other
// byte of the file.
enum RomCopyMode { ROMCOPY_PLAIN, ROMCOPY_TO_EVEN, ROMCOPY_TO_ODD, ROMCOPY_FROM_EVEN, ROMCOPY_FROM_ODD };

struct RomFileEntry {
    std::string name;
    u64 size = 0;

    bool operator==(const RomFileEntry&) const = default;
};

// Finds the files of one ROM set. The first zip folder that has the set's archive decides alone; without an archive, a
// file comes from the first ROM folder whose folder for the set has it.
class CRomLoader {
public:
    // `messages` and `loadLog` may be null.
    CRomLoader(const PlayerSettings& settings, std::string setName, CMessageSink* messages, std::ostream* loadLog);

    // Copies a file to `offset` in `image`. Of `driverPath`, such as "a\\a\\875b03.bin", only the third part counts.
    // `quiet` keeps an optional file that the archive lacks from being reported. What does not fit is left out, with a
    // message. On success `length` gets the file's size, or as much of it as was used.
    bool Load(std::string_view driverPath, std::span<u8> image, s64 offset, bool quiet, RomCopyMode mode,
              u32* length = nullptr) const;

    // The files that Load would find, each name once.
    std::vector<RomFileEntry> ListFiles() const;

    // Says what Load would say if the set lacked this file.
    void ReportMissing(const std::string& file) const;

private:
    std::optional<std::string> FindArchive() const;
    std::optional<std::vector<u8>> ReadFromArchive(const std::string& archive, const std::string& file,
                                                   bool quiet) const;
    std::optional<std::vector<u8>> ReadFromFolders(const std::string& file) const;
    std::string InSet(const std::string& file) const;
    void Report(const std::string& text) const;

    CPathList m_zipFolders;
    CPathList m_romFolders;
    std::string m_setName;
    CMessageSink* m_pMessages;
    std::ostream* m_pLoadLog;
};

} // namespace vorna
