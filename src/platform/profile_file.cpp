/*
 * Holds a profile as a list of lines, so that setting a key touches one line or adds to the list.
 * The constructor takes off the byte order mark and the line ends, Find locates a key and the end
 * of its section for both Get and Set, and Text joins everything again. ReplaceFile saves by way
 * of a draft that is renamed over the target.
 */
#include "platform/profile_file.h"

#include "common/text.h"

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace vorna {

namespace fs = std::filesystem;

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // When there is nothing but blanks, npos is capped to the size and the text becomes empty;
    // below, npos + 1 then wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The value that is meant by what stands after a "=".
std::string_view Unwrap(std::string_view text) {
    text = Trim(text);
    const bool quoted =
        text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string line(text);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

bool WriteToDisk(const fs::path& newFile, std::string_view content, std::optional<mode_t> mode) {
    std::FILE* file = std::fopen(newFile.c_str(), "wbxe");
    if (!file)
        return false;
    if (mode)
        fchmod(fileno(file), *mode); // not every file system has modes
    // fwrite returns 0 for an empty item, so empty content skips it. The sync has to come before
    // the rename, or a crash could leave the new name on unwritten data.
    const bool written = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

CProfileFile::CProfileFile(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        // Refers to the constant and not to the caller's text, which may be gone before Text is
        // called.
        m_byteOrderMark = kByteOrderMark;
        text.remove_prefix(kByteOrderMark.size());
    }
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its "\n", hence the cap.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
            // One such line is enough for Text to end all lines this way.
            m_lineEnd = "\r\n";
        }
        m_lines.emplace_back(line);
    }
}

std::optional<std::string> CProfileFile::Get(std::string_view section, std::string_view key) const {
    const Place place = Find(section, key);
    if (!place.keyLine)
        return std::nullopt;
    const std::string_view line = m_lines[*place.keyLine];
    return WithoutLineBreaks(Unwrap(line.substr(line.find('=') + 1)));
}

void CProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string stored = WithoutLineBreaks(value);
    // Get would strip outer blanks or a pair of quotes that belong to the value, so another pair
    // goes around it: "x" with its quotes is stored as ""x"" and comes back as "x" in quotes.
    if (Unwrap(stored) != stored)
        stored = '"' + stored + '"';
    const std::string line = std::string(key) + '=' + stored;

    const Place place = Find(section, key);
    if (place.keyLine)
        m_lines[*place.keyLine] = line;
    else if (place.lastLineOfSection)
        m_lines.insert(m_lines.begin() + *place.lastLineOfSection + 1, line);
    else
        m_lines.insert(m_lines.end(), {'[' + std::string(section) + ']', line});
}

std::string CProfileFile::Text() const {
    std::string text(m_byteOrderMark);
    for (const std::string& line : m_lines)
        text.append(line).append(m_lineEnd);
    return text;
}

CProfileFile::Place CProfileFile::Find(std::string_view section, std::string_view key) const {
    Place place;
    for (std::size_t i = 0; i < m_lines.size() && !place.keyLine; ++i) {
        const std::string_view line = Trim(m_lines[i]);
        if (line.starts_with('[')) {
            // The next header ends the search, so a second section of the same name is not looked
            // at.
            if (place.lastLineOfSection)
                break;
            if (EqualsIgnoringCase(Trim(line.substr(0, line.find(']')).substr(1)), section))
                place.lastLineOfSection = i;
        } else if (place.lastLineOfSection && !line.empty()) {
            // Blank lines do not count: with "[A]", "x=1", "", "[B]" this stays at 1, and a new
            // key goes in at 2, above the gap.
            place.lastLineOfSection = i;
            const std::size_t equals = line.find('=');
            if (equals != line.npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), key))
                place.keyLine = i;
        }
    }
    return place;
}

bool ReplaceFile(const fs::path& path, std::string_view content) {
    // A link stays a link, and a file that the user has protected stays as it is.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error)
        return false;
    std::optional<mode_t> mode;
    if (struct stat old; stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0)
            return false;
        mode = old.st_mode & ACCESSPERMS;
    }

    // The draft lies in the target's folder because a rename cannot cross file systems. The
    // process number keeps two running programs apart.
    const fs::path draft = Format("%s.%d.tmp", target.c_str(), getpid());
    if (WriteToDisk(draft, content, mode) && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace vorna
