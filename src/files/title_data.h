#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

struct TitleLine {
    static constexpr int kComment = -1;
    static constexpr int kHiddenComment = -2; // its text starts with "*  "

    int code = kComment; // the command that the text names, or one of the above
    std::string text;    // the file's bytes, whatever their encoding

    bool operator==(const TitleLine&) const = default;
};

// What the title data says about one ROM set. Both lists are in file order.
struct TitleSection {
    std::string name;
    std::vector<TitleLine> lines;
    std::vector<TitleLine> commands; // the lines that name a command
};

// The user's notes on the titles and names for their commands:
//
//     #setname
//     %a comment
//     1c the name of command 0x1C ;a hidden comment
class CTitleData {
public:
    // Forgets all sections, then reads title.ini in the program directory and every *.ini in its subdirectory. Missing
    // files are no error. It stops at the first mistake, and keeps the sections before the one that has it.
    bool Load(const std::filesystem::path& programDirectory, std::string_view subdirectory);

    // Adds the sections of one file's text. `fileName` is for the error text.
    bool Parse(std::string_view text, const std::string& fileName);

    // Why the last Load or Parse failed.
    const std::string& GetErrorText() const { return m_errorText; }

    // The section of that name, in any letter case, that was read last; or null. Valid until the next Load or Parse.
    const TitleSection* FindSection(std::string_view setName) const;

    // The look-ups below take null for a title without a section, where every number is a command without a name.
    static std::span<const TitleLine> GetLines(const TitleSection* section);
    static std::string_view GetCommandText(const TitleSection* section, int command);

    // Of two equally near the earlier in the file; 0 if the section names no command.
    static int NearestCommand(const TitleSection* section, int command);

    // These step in file order and wrap round. From a command without a name they go to the nearest.
    static int NextCommand(const TitleSection* section, int command);
    static int PrevCommand(const TitleSection* section, int command);

private:
    bool LoadFile(const std::filesystem::path& path);

    std::vector<TitleSection> m_sections; // in the order read
    std::string m_errorText;
};

} // namespace vorna
