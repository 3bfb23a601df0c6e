#pragma once

#include "common/player_settings.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

// The range of both WaveBufTime and WaveBufBlock.
inline constexpr int kMinWaveBuf = 4;
inline constexpr int kMaxWaveBuf = 64;

inline constexpr int kMaxDirectoryListLength = 4096; // in characters

// What the Load dialog remembers.
struct SelInfo {
    static constexpr int kAll = -1;
    enum SortField { Sorted, SortColumn, SortAscending };

    int filter = kAll;         // a company, or the code of a group of titles
    int kind = kAll;           // a TitleKind
    int available = 0;         // list only the titles whose ROMs are there
    int idLast = -1;           // the title that was loaded last
    std::array<int, 8> sort{}; // by SortField; the rest are spare

    bool operator==(const SelInfo&) const = default;
};

// A window's place on the screen; `bottom` and `right` lie just outside it. Read from a file it may be any four
// numbers.
struct WindowRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowRect&) const = default;
};

// All that vorna.ini holds.
struct StoredSettings {
    PlayerSettings player;
    SelInfo selInfo;
    std::optional<WindowRect> frameRect; // nothing when none of its keys is there; such a one is not written
    std::optional<WindowRect> messageRect;
};

// Brings the output format and the buffer sizes into their ranges.
void ClampSettings(PlayerSettings& settings);

// The defaults, with whatever the text sets, clamped. `softwareOplOnly` is what IsWinNT says.
StoredSettings ParseSettings(std::string_view text, bool softwareOplOnly);

// `oldText` with every key set.
std::string FormatSettings(const StoredSettings& settings, std::string_view oldText);

// A file that is missing or cannot be read gives the defaults.
StoredSettings LoadSettings(const std::filesystem::path& path, bool softwareOplOnly);

// Writes every key, clamped, and keeps what else the file holds. On failure the file is as it was, and the caller tells
// the user.
[[nodiscard]] bool SaveSettings(const std::filesystem::path& path, const StoredSettings& settings);

} // namespace vorna
