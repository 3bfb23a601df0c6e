#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vorna {

class CTitleData;

enum TitleKind { KIND_VIDEOGAME, KIND_PINBALL, KIND_MEDAL, KIND_PRIZE, KIND_MSX };

// One playable title. The texts are UTF-8.
struct TitleRecord {
    // The machines that are no video games name their kind as their system.
    static constexpr TitleKind KindOf(std::string_view system) {
        if (system == "PINBALL")
            return KIND_PINBALL;
        if (system.starts_with("MEDAL"))
            return KIND_MEDAL;
        if (system == "PRIZE")
            return KIND_PRIZE;
        return system == "MSX" ? KIND_MSX : KIND_VIDEOGAME;
    }

    // `copyright`, or else a line made of the company and the year.
    std::string CopyrightLine() const;

    int id;                   // what the board factory is given
    int company;              // index into CompanyNames
    std::string_view romName; // the set: its folder, its archive and its section in the title data
    int year;                 // 0 when not known
    std::string_view title;
    std::string_view system = "";
    std::string_view comment = "";   // what is not emulated
    std::string_view copyright = ""; // where the company alone would not do
    TitleKind kind = KindOf(system);
};

// What the user has for a title. Kept in an array parallel to TitleTable.
struct AvailabilityEntry {
    bool romsMissing = false;
    bool hasTitleData = false;
};

extern const std::span<const std::string_view> KindNames; // by TitleKind
extern const std::span<const std::string_view> CompanyNames;
extern const std::span<const TitleRecord> TitleTable; // grouped by company

// The titles that are new, and that were improved, in this version.
extern const std::span<const int> NewTitleIds;
extern const std::span<const int> UpdatedTitleIds;

// The first title that uses the set, named in any letter case, or -1. Allocates nothing.
int TitleTable_FindIdByRomName(std::string_view romName);

// Null for an id that no title has.
const TitleRecord* TitleTable_GetRecord(int id);

// Sets or clears `hasTitleData` in every entry.
void TitleTable_MarkTitleData(std::span<AvailabilityEntry> availability, const CTitleData& titleData);

} // namespace vorna
