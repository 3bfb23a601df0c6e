#pragma once

#include "common/player_settings.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// Tells which ROM sets the user has. It lists each ROM and zip folder once, however many sets it is asked about.
class CRomCheck {
public:
    explicit CRomCheck(const PlayerSettings& settings);

    // There is a folder of that name with a file in it that is not a .txt, or anything named like the set's archive.
    bool IsRomSetPresent(std::string_view set) const;

private:
    struct Folder {
        explicit Folder(std::string_view setting);

        // The entry that ResolvePath would choose.
        std::optional<std::filesystem::path> Find(const std::string& name) const;

        std::filesystem::path path;
        std::set<std::pair<std::string, std::string>> names; // in lower case, and as they are
    };

    std::vector<Folder> m_romFolders;
    std::vector<Folder> m_zipFolders;
};

} // namespace vorna
