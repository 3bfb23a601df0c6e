#pragma once

#include "files/rom_loader.h"

namespace vorna {

// The sound ROMs of a NEOGEO set, told from the other files by their names. A role that is missing or ambiguous is
// left empty.
struct NeoGeoFiles {
    // What stands for each role in a message. Each is a name that would fill its role.
    static constexpr const char* kM1Pattern = "*-m1.*";
    static constexpr const char* kVPattern = "*-v1.*";

    std::string m1;

    // The V ROMs, in the order of their addresses. Where a cartridge has two sample buses, the first group is ADPCM-A
    // and the second ADPCM-B.
    std::vector<std::string> firstGroup;
    std::vector<std::string> secondGroup;
};

NeoGeoFiles PickNeoGeoFiles(std::span<const RomFileEntry> listing);

} // namespace vorna
