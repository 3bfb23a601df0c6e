#include "boards/snk/neogeo_files.h"

#include "common/text.h"

#include <algorithm>
#include <map>

namespace vorna {

namespace {

// Far more than a cartridge has room for.
constexpr std::size_t kMaxVRoms = 32;

// A V ROM is named either by its socket, as in "201-v1.v1" and "nam_v21.rom", or by an extension such as ".17c".
struct VPosition {
    bool secondGroup = false;
    int number = 0;
    std::string name; // in place of a number

    auto operator<=>(const VPosition&) const = default;
};

// macOS keeps a file's attributes in a companion, such as "._201-m1.m1", and packs that too.
bool IsHidden(const RomFileEntry& file) {
    return file.name.starts_with('.');
}

std::vector<std::string> TokensOf(const std::string& name) {
    return Split(name, "_-.");
}

bool IsM1(const std::string& name) {
    return name.ends_with(".478") || std::ranges::count(TokensOf(name), "m1") > 0;
}

bool IsVSocket(const std::string& token) {
    return InRange(std::ssize(token), 2, 3) && token[0] == 'v' &&
           token.find_first_not_of("0123456789", 1) == std::string::npos;
}

std::optional<VPosition> VPositionOf(const std::string& name) {
    for (const std::string& token : TokensOf(name)) {
        if (IsVSocket(token)) {
            const int number = std::stoi(token.substr(1));
            return VPosition{.secondGroup = InRange(number, 20, 29), .number = number};
        }
    }
    if (name.ends_with(".178") || name.ends_with(".17c"))
        return VPosition{.name = name};
    if (name.ends_with(".278") || name.ends_with(".27c"))
        return VPosition{.secondGroup = true, .name = name};
    return {};
}

std::string PickM1(std::span<const RomFileEntry> listing) {
    const auto isM1 = [](const RomFileEntry& file) { return IsM1(ToLower(file.name)); };
    return std::ranges::count_if(listing, isM1) == 1 ? std::ranges::find_if(listing, isM1)->name : "";
}

// None if two files claim one socket, as in an archive that holds several versions of a game.
std::map<VPosition, std::string> PickVRoms(std::span<const RomFileEntry> listing) {
    std::map<VPosition, std::string> roms;
    for (const RomFileEntry& file : listing) {
        const std::optional<VPosition> position = VPositionOf(ToLower(file.name));
        if (position && (!roms.emplace(*position, file.name).second || roms.size() > kMaxVRoms))
            return {};
    }
    return roms;
}

} // namespace

NeoGeoFiles PickNeoGeoFiles(std::span<const RomFileEntry> listing) {
    std::vector<RomFileEntry> roms(listing.begin(), listing.end());
    std::erase_if(roms, IsHidden);

    NeoGeoFiles files{.m1 = PickM1(roms)};
    for (const auto& [position, name] : PickVRoms(roms))
        (position.secondGroup ? files.secondGroup : files.firstGroup).push_back(name);
    return files;
}

} // namespace vorna
