/*
 * Converts between the settings and the text of a profile file. ForEachKey is the one list of
 * keys, walked with a KeyReader to load and with a KeyWriter to save, so both directions use the
 * same names. Loading starts from the defaults and overwrites what the text provides; saving sets
 * the keys in the old text, so that its other contents survive. Both clamp the player settings,
 * whichever way they go.
 */
#include "app/settings_file.h"

#include "files/user_files.h"
#include "platform/profile_file.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>

namespace vorna {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSection = "VORNA";

// A key with one of these values counts as absent.
constexpr u32 kAbsentNumber = 0xFEFEFEFE;
constexpr std::string_view kAbsentText = ".....checkdefault.....";

// Never cuts within a character of UTF-8, which takes up to four bytes.
std::string FirstCharacters(const std::string& text, int count) {
    // Each round adds one lead byte and the continuation bytes (10xxxxxx) after it, four bytes at
    // most. For "aéb" and a count of 2, end goes from 0 to 1 and then to 3. A count beyond the
    // text returns all of it.
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        const std::size_t limit = std::min(end + 4, text.size());
        for (++end; end < limit && (text[end] & 0xC0) == 0x80;)
            ++end;
    }
    return text.substr(0, end);
}

// Each call replaces the value if the key is there.
struct KeyReader {
    template <std::integral Number>
    bool operator()(const std::string& key, Number& value) const {
        const auto text = file.Get(kSection, key);
        if (!text || text->empty())
            return false;
        // Going through u32 makes "-1" and "4294967295" the same number, and either gives -1 in an
        // int. A text without leading digits reads as 0, which does replace the value.
        const u32 number = static_cast<u32>(std::strtoll(text->c_str(), nullptr, 10));
        if (number == kAbsentNumber)
            return false;
        value = static_cast<Number>(number);
        return true;
    }

    void operator()(const std::string& key, std::string& value, int maxLength) const {
        // Unlike with numbers, an empty text is a value and replaces the default.
        if (const auto text = file.Get(kSection, key); text && text != kAbsentText)
            value = FirstCharacters(*text, maxLength);
    }

    void operator()(const std::string& prefix, std::optional<WindowRect>& value) const {
        WindowRect rect;
        bool present = (*this)(prefix + "Top", rect.top);
        // Not a short-circuiting ||, which would skip the remaining edges once one was found. An
        // edge without a key stays 0.
        present |= (*this)(prefix + "Left", rect.left);
        present |= (*this)(prefix + "Bottom", rect.bottom);
        present |= (*this)(prefix + "Right", rect.right);
        if (present)
            value = rect;
    }

    const CProfileFile& file;
};

struct KeyWriter {
    // Negative numbers are written unsigned, -1 as 4294967295, which KeyReader turns back.
    void operator()(const std::string& key, u32 value) const { file.Set(kSection, key, std::to_string(value)); }
    // The length limit applies only to reading; a longer text is written whole.
    void operator()(const std::string& key, const std::string& value, int) const { file.Set(kSection, key, value); }

    void operator()(const std::string& prefix, const std::optional<WindowRect>& rect) const {
        // Keys of this window that the old text already has are left untouched.
        if (!rect)
            return;
        (*this)(prefix + "Top", rect->top);
        (*this)(prefix + "Left", rect->left);
        (*this)(prefix + "Bottom", rect->bottom);
        (*this)(prefix + "Right", rect->right);
    }

    CProfileFile& file;
};

// In the order of a new file.
void ForEachKey(StoredSettings& stored, const auto& key) {
    SelInfo& selInfo = stored.selInfo;
    key("SelInfo_Kind", selInfo.kind);
    key("SelInfo_Filter", selInfo.filter);
    key("SelInfo_Available", selInfo.available);
    key("SelInfo_idLast", selInfo.idLast);
    for (std::size_t i = 0; i < selInfo.sort.size(); ++i)
        key("SelInfo_sort_" + std::to_string(i), selInfo.sort[i]);

    PlayerSettings& player = stored.player;
    key("AllocBufSize", player.AllocBufSize);
    key("WaveBufTime", player.WaveBufTime);
    key("WaveBufBlock", player.WaveBufBlock);
    key("SamplingRate", player.SamplingRate);
    key("Channel", player.Channel);
    key("SampleBits", player.SampleBits);
    key("OPLSoftEmu", player.OPLSoftEmu);
    key("OPLEmuKind", player.OPLEmuKind);
    key("OPLVolAdj", player.OPLVolAdj);
    key("SBport", player.SBport);
    key("DeviceName", player.DeviceName, 255);

    key("LevelMeter", player.LevelMeter);
    key("ViewGain", player.ViewGain);
    key("ViewLoad", player.ViewLoad);
    key("ViewMessage", player.ViewMessage);
    key("ViewTrack", player.ViewTrack);
    key("ViewMute", player.ViewMute);
    key("ListTitle", player.ListTitle);
    key("TitleAllComment", player.TitleAllComment);
    key("LPFEnable", player.LPFEnable);
    key("AutoLevel", player.AutoLevel);
    key("Monaural", player.Monaural);

    key("RomsDir", player.RomsDir, kMaxDirectoryListLength);
    key("ZipRomsDir", player.ZipRomsDir, kMaxDirectoryListLength);
    key("WavDir", player.WavDir, kMaxDirectoryListLength);
    key("RomCheck", player.RomCheck);
    key("Selection", player.Selection);
    key("ListPlayMode", player.ListPlayMode);
    key("ListPlayRandom", player.ListPlayRandom);
    key("LoopPlaylist", player.LoopPlaylist);

    key("ColBack", player.ColBack);
    key("ColText", player.ColText);
    key("ColShadow", player.ColShadow);
    key("ColLvl", player.ColLvl);
    key("ColLvlHi", player.ColLvlHi);
    key("ColLvlMid", player.ColLvlMid);
    key("ColLvlShadow", player.ColLvlShadow);
    key("BGSyncRomname", player.BGSyncRomname);
    key("Bitmap", player.Bitmap, 259);

    // Only a prefix, to which the edges are added: WndMainTop, WndMainLeft and so on.
    key("WndMain", stored.frameRect);
    key("WndMes", stored.messageRect);
}

// Empty for a missing file, nothing for one that cannot be read.
std::optional<std::string> ReadText(const fs::path& path) {
    // SaveSettings depends on the difference: an empty text leads to a new file, while nothing
    // makes it give up before it replaces contents it could not read.
    if (std::error_code error; !fs::exists(path, error))
        return "";
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

} // namespace

void ClampSettings(PlayerSettings& settings) {
    // A time of 0 becomes 4 and one of 100 becomes 64. The lower bound matters beyond taste, as
    // CSoundOutput divides by WaveBufTime.
    settings.WaveBufTime = std::clamp(settings.WaveBufTime, kMinWaveBuf, kMaxWaveBuf);
    settings.WaveBufBlock = std::clamp(settings.WaveBufBlock, kMinWaveBuf, kMaxWaveBuf);
    settings.SamplingRate = std::clamp(settings.SamplingRate, kMinSamplingRate, kMaxSamplingRate);
    // Fixed, whatever the file or the caller says.
    settings.Channel = 1;
    settings.SampleBits = 16;
}

StoredSettings ParseSettings(std::string_view text, bool softwareOplOnly) {
    const CProfileFile file(text);
    StoredSettings settings;
    ForEachKey(settings, KeyReader{file});
    // After the keys, so that the file cannot override it.
    if (softwareOplOnly)
        settings.player.OPLSoftEmu = 1;
    ClampSettings(settings.player);
    return settings;
}

std::string FormatSettings(const StoredSettings& settings, std::string_view oldText) {
    // A copy, because ForEachKey takes its settings by mutable reference and the clamping must not
    // reach the caller's.
    StoredSettings clamped = settings;
    ClampSettings(clamped.player);
    CProfileFile file(oldText);
    ForEachKey(clamped, KeyWriter{file});
    return file.Text();
}

StoredSettings LoadSettings(const fs::path& path, bool softwareOplOnly) {
    // An unreadable file is treated as an empty one, which sets no key.
    return ParseSettings(ReadText(path).value_or(""), softwareOplOnly);
}

bool SaveSettings(const fs::path& path, const StoredSettings& settings) {
    const auto oldText = ReadText(path);
    return oldText && ReplaceFile(path, FormatSettings(settings, *oldText));
}

} // namespace vorna
