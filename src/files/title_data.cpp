/*
 * Reads the title data from .ini files into sections and answers look-ups about a section's
 * commands. Load passes the files one by one to LoadFile, which fetches the bytes and hands them
 * to Parse; there a CSectionReader cuts the text into sections, which are appended to m_sections.
 * A mistake ends the reading and leaves its reason in m_errorText. The command look-ups are static
 * and work on the section pointer that FindSection gave.
 */
#include "files/title_data.h"

#include "common/shift_jis.h"
#include "common/text.h"
#include "files/user_files.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace vorna {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxTextLength = 256;

// An optional sign and "0x", then digits up to the first other character. Only the lowest 32 bits count.
std::optional<int> ParseHex(const std::string& word) {
    // With no digit to read, strtoul leaves end at the start of the word, which tells a mistake
    // from a real 0. "1c" gives 28.
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str(), &end, 16);
    return end == word.c_str() ? std::nullopt : std::optional(static_cast<int>(value));
}

// Holds one position in the text between calls. The constructor skips blanks, empty lines and ";"
// comments ahead of the first section, so that ReadSection starts at its "#".
class CSectionReader : CShiftJisScanner {
public:
    explicit CSectionReader(std::string_view text) : CShiftJisScanner(text) { SkipBlanks(AcrossLines, OverComments); }

    using CShiftJisScanner::Line;
    bool AtEnd() const { return Peek() == kEnd; }

    // From a "#" up to the next one or the end of the file. Nothing on a mistake, with Line() where it was noticed.
    std::optional<TitleSection> ReadSection() {
        if (Peek() != '#')
            return std::nullopt;
        Get();
        // Spaces and tabs go, so "#set name" is read as "setname".
        const auto name = ReadText(DropSpaces);
        if (!name)
            return std::nullopt;

        TitleSection section{.name = *name};
        m_commandLines.clear();
        for (;;) {
            // A ";" stops the skipping here, so that ReadComment can keep the text as a hidden
            // comment.
            SkipBlanks(AcrossLines, UpToComment);
            if (AtEnd() || Peek() == '#')
                break;
            if (!(Peek() == ';' || Peek() == '%' ? ReadComment(section) : ReadCommand(section)))
                return std::nullopt;
        }
        // Copied once the section is whole, into a list of the right size.
        section.commands.reserve(m_commandLines.size());
        for (const std::size_t line : m_commandLines)
            section.commands.push_back(section.lines[line]);
        return section;
    }

private:
    enum Lines { WithinLine, AcrossLines };
    enum Comments { UpToComment, OverComments };
    enum Spaces { KeepSpaces, DropSpaces };

    // "%a;b" takes two calls: the first stores "a" and leaves the ";", the second stores "*  b" as
    // hidden.
    bool ReadComment(TitleSection& section) {
        const bool hidden = Get() == ';';
        auto text = ReadText(KeepSpaces);
        if (!text)
            return false;
        section.lines.push_back(hidden ? TitleLine{TitleLine::kHiddenComment, "*  " + *text}
                                       : TitleLine{TitleLine::kComment, std::move(*text)});
        return true;
    }

    bool ReadCommand(TitleSection& section) {
        const auto code = ParseHex(ReadWord());
        if (!code)
            return false;
        // The line end has to stay for ReadText, so that a code with nothing behind it gets an
        // empty text and not the next line's.
        SkipBlanks(WithinLine, OverComments);
        auto text = ReadText(KeepSpaces);
        if (!text)
            return false;
        // Taken before the push, the size is the index of the new line. The code could not mark
        // commands later: "ffffffff" is read as -1, the same as kComment.
        m_commandLines.push_back(section.lines.size());
        section.lines.push_back({*code, std::move(*text)});
        return true;
    }

    void SkipBlanks(Lines lines, Comments comments) {
        for (;;) {
            // ";%" is another way to write "%", and a ";" that ends the file is nothing.
            const bool idleSemicolon = Peek() == ';' && (Peek(1) == '%' || Peek(1) == kEnd);
            if (IsBlank(Peek()) || idleSemicolon || (Peek() == '\n' && lines == AcrossLines))
                Get();
            else if (Peek() == ';' && comments == OverComments)
                SkipLine();
            else
                return;
        }
    }

    std::string ReadWord() {
        std::string word;
        while (!AtEnd() && !IsBlank(Peek()) && Peek() != '\n' && Peek() != '#' && Peek() != '%')
            word += static_cast<char>(Get());
        return word.substr(0, kMaxTextLength);
    }

    // Up to a ";" or the end of the line, which must come before the end of the file.
    std::optional<std::string> ReadText(Spaces spaces) {
        std::array<char, kMaxTextLength> text; // made a string once, at its length
        std::size_t length = 0;
        while (Peek() != ';') {
            const int byte = Get();
            if (byte == kEnd)
                return std::nullopt;
            if (byte == '\n' || byte == '\r' || byte == kCtrlZ)
                break;
            if (byte == '\t' || (byte == ' ' && spaces == DropSpaces))
                continue;
            // Reached with a 257th byte: the text is cut there, and the rest of the line goes with
            // it, a ";" comment included.
            if (length == kMaxTextLength)
                return SkipLine() ? std::optional<std::string>(std::in_place, text.data(), length) : std::nullopt;
            text[length++] = static_cast<char>(byte);
        }
        return std::string(text.data(), length);
    }

    std::vector<std::size_t> m_commandLines; // of the section being read; a code may be any number
};

auto FindCommand(const TitleSection& section, int command) {
    return std::ranges::find(section.commands, command, &TitleLine::code);
}

int StepCommand(const TitleSection* section, int command, int step) {
    // In s64 the step past the largest int does not overflow; the cast then wraps it round.
    if (!section)
        return static_cast<int>(s64{command} + step);
    const std::vector<TitleLine>& commands = section->commands;
    const auto line = FindCommand(*section, command);
    // This also catches a section without commands, which would make the division below one by
    // zero.
    if (line == commands.end())
        return CTitleData::NearestCommand(section, command);
    // Adding the size keeps the sum from going negative: of three commands, stepping back from
    // index 0 gives (0 + 3 - 1) % 3 = 2, the last.
    return commands[(line - commands.begin() + std::ssize(commands) + step) % std::ssize(commands)].code;
}

} // namespace

bool CTitleData::Load(const fs::path& programDirectory, std::string_view subdirectory) {
    m_sections.clear();
    // Parse clears it too, but does not run when there is no file to read.
    m_errorText.clear();
    if (!LoadFile(ResolvePath("title.ini", programDirectory)))
        return false;
    // These come after title.ini, so their sections win in FindSection.
    for (const fs::path& path : FilesInFolder(ResolvePath(subdirectory, programDirectory))) {
        if (ToLower(path.native()).ends_with(".ini") && !LoadFile(path))
            return false;
    }
    return true;
}

bool CTitleData::LoadFile(const fs::path& path) {
    if (std::error_code error; !fs::is_regular_file(path, error) || !CanOpen(path))
        return true;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        // This text stands for whatever made ReadWholeFile give nothing, a size over kMaxFileSize
        // included.
        m_errorText = "MemoryAllocFail";
        return false;
    }
    // The view ends with bytes, which is enough because the sections hold copies of their texts.
    return Parse({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, path);
}

bool CTitleData::Parse(std::string_view text, const std::string& fileName) {
    m_errorText.clear();
    for (CSectionReader reader(text); !reader.AtEnd();) {
        auto section = reader.ReadSection();
        if (!section) {
            m_errorText = Format("line %d in %s", reader.Line(), fileName.c_str());
            return false;
        }
        m_sections.push_back(std::move(*section));
    }
    return true;
}

const TitleSection* CTitleData::FindSection(std::string_view setName) const {
    // A set described twice is not merged: the section nearest the end counts alone.
    const auto section = std::find_if(m_sections.rbegin(), m_sections.rend(),
                                      [&](const TitleSection& s) { return EqualsIgnoringCase(s.name, setName); });
    return section == m_sections.rend() ? nullptr : &*section;
}

std::span<const TitleLine> CTitleData::GetLines(const TitleSection* section) {
    return section ? section->lines : std::span<const TitleLine>();
}

std::string_view CTitleData::GetCommandText(const TitleSection* section, int command) {
    if (!section)
        return {};
    const auto line = FindCommand(*section, command);
    return line == section->commands.end() ? std::string_view() : line->text;
}

int CTitleData::NearestCommand(const TitleSection* section, int command) {
    if (!section)
        return command;
    // Two ints can lie further apart than an int can hold, hence s64.
    const auto distance = [&](const TitleLine& line) { return std::abs(s64{line.code} - command); };
    // min_element gives the first of equals: with 0x10 before 0x14, command 0x12 goes to 0x10.
    const auto nearest = std::ranges::min_element(section->commands, {}, distance);
    return nearest == section->commands.end() ? 0 : nearest->code;
}

int CTitleData::NextCommand(const TitleSection* section, int command) {
    return StepCommand(section, command, 1);
}

int CTitleData::PrevCommand(const TitleSection* section, int command) {
    return StepCommand(section, command, -1);
}

} // namespace vorna
