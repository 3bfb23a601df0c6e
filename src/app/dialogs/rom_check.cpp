/*
 * Answers whether a ROM set is on disk from listings taken once in the constructor, so names that
 * appear in those folders later go unseen by the same object. Each folder of the two path lists
 * becomes a sorted set of names, in which IsRomSetPresent looks the set up without regard to case.
 * A match among the ROM folders is then read from disk by HoldsRom, while an archive counts by its
 * name alone.
 */
#include "app/dialogs/rom_check.h"

#include "files/path_list.h"
#include "platform/paths.h"

#include <algorithm>

namespace vorna {

namespace fs = std::filesystem;

namespace {

bool HoldsRom(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error`, which ends the loop: a link whose target is gone is just passed
        // over.
        std::error_code brokenLink;
        if (entry->is_regular_file(brokenLink) && !ToLower(entry->path().native()).ends_with(".txt"))
            return true;
    }
    return false;
}

} // namespace

CRomCheck::CRomCheck(const PlayerSettings& settings) {
    for (const std::string& folder : CPathList(settings.RomsDir))
        m_romFolders.emplace_back(folder);
    for (const std::string& folder : CPathList(settings.ZipRomsDir))
        m_zipFolders.emplace_back(folder);
}

bool CRomCheck::IsRomSetPresent(std::string_view set) const {
    const std::string name(set);
    const auto hasFiles = [&](const Folder& folder) {
        const auto path = folder.Find(name);
        return path && HoldsRom(*path);
    };
    const auto hasArchive = [&](const Folder& folder) { return folder.Find(name + ".zip").has_value(); };
    return std::ranges::any_of(m_romFolders, hasFiles) || std::ranges::any_of(m_zipFolders, hasArchive);
}

CRomCheck::Folder::Folder(std::string_view setting) : path(ResolvePath(setting)) {
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        names.emplace(ToLower(name), name);
    }
}

std::optional<fs::path> CRomCheck::Folder::Find(const std::string& name) const {
    const std::string lower = ToLower(name);
    if (names.contains({lower, name}))
        return path / name;
    // The empty second half sorts before any real name, so this lands on the first spelling of
    // `lower`. With FOO and Foo on disk, asking for foo gives FOO, as capitals sort first.
    const auto other = names.lower_bound({lower, ""});
    if (other != names.end() && other->first == lower)
        return path / other->second;
    return std::nullopt;
}

} // namespace vorna
