#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// The text of a file of "[section]" and "key=value" lines. Names match in any letter case, and of two that are the same
// the first counts. Whatever is not set stays as it is written: other sections, unknown keys, comments.
class CProfileFile {
public:
    explicit CProfileFile(std::string_view text);

    // Without the blanks, and a pair of quotes, around it, and without any stray carriage return within it.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // A new key goes to the end of its section. Line breaks cannot be stored and are left out.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Place {
        std::optional<std::size_t> keyLine;
        std::optional<std::size_t> lastLineOfSection; // the last that is not empty
    };

    Place Find(std::string_view section, std::string_view key) const;

    std::string_view m_byteOrderMark;
    std::string_view m_lineEnd = "\n";
    std::vector<std::string> m_lines;
};

// Gives the file this content in one step: after a failure or a crash it still has its old content.
bool ReplaceFile(const std::filesystem::path& path, std::string_view content);

} // namespace vorna
