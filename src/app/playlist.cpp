/*
 * Turns the text of playlist files into entries and steps through them in file order or shuffled.
 * Parse lets a reader take one entry after another and collects them apart, so that a mistake
 * anywhere leaves the list as it was. Playing goes through m_order, a permutation of indexes into
 * m_entries that has to be rebuilt whenever the entries change. m_nPosition points into that
 * permutation, and m_nProgram into the programs of the entry it leads to.
 */
#include "app/playlist.h"

#include "common/shift_jis.h"
#include "common/text.h"
#include "files/user_files.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace vorna {

namespace {

class CEntryReader : CShiftJisScanner {
public:
    // Skipping at once makes AtEnd true for a text that holds only blanks and comments.
    explicit CEntryReader(std::string_view text) : CShiftJisScanner(text) { SkipBlanks(); }

    using CShiftJisScanner::Line;
    bool AtEnd() const { return Peek() == kEnd; }

    // Nothing on a mistake, with Line() where it was noticed.
    std::optional<PlaylistEntry> ReadEntry() {
        const auto dir = ReadField(DropSpaces);
        if (!dir || !TakeComma())
            return std::nullopt;
        // An empty field repeats the directory of the entry before: after "a,%x,1,0,0" the line
        // ",%y,2,0,0" is a second entry for a.
        if (!dir->empty())
            m_lastDir = *dir;

        PlaylistEntry entry{.dir = m_lastDir};
        if (Take('%')) {
            const auto text = ReadField(KeepSpaces);
            if (!text || !TakeComma())
                return std::nullopt;
            entry.text = *text;
        }
        do {
            const auto program = ReadProgram();
            if (!program)
                return std::nullopt;
            entry.programs.push_back(*program);
            // Line breaks count as blanks here, so this reaches the next entry or the end of the
            // text, which is what Parse tests with AtEnd. It also lets the comma before a further
            // program stand on a later line.
            SkipBlanks();
        } while (!AtEntryWithoutDir() && TakeComma());
        return entry;
    }

private:
    enum Spaces { KeepSpaces, DropSpaces };

    static constexpr std::size_t kFieldBuffer = 256;

    // A comma after a program brings another program, unless a text follows it.
    bool AtEntryWithoutDir() const {
        // Looks past the comma without taking it, because the next ReadEntry needs it to see an
        // empty directory field.
        std::size_t ahead = 1;
        while (IsBlank(Peek(ahead)))
            ++ahead;
        return Peek() == ',' && Peek(ahead) == '%';
    }

    std::optional<PlaylistProgram> ReadProgram() {
        // A command may be written as its 32 bits: fffffffe is -2.
        const auto command = ReadNumber(16, std::numeric_limits<u32>::max());
        if (!command || !TakeComma())
            return std::nullopt;
        const auto time = ReadNumber(10, std::numeric_limits<int>::max());
        if (!time || !TakeComma())
            return std::nullopt;
        const auto stop = ReadNumber(10, std::numeric_limits<int>::max());
        if (!stop)
            return std::nullopt;
        return PlaylistProgram{*command, *time, *stop != 0};
    }

    std::optional<int> ReadNumber(int base, s64 highest) {
        // At most one sign is taken: after a plus the minus is not tried, and "+-5" fails for want
        // of a digit.
        const bool negative = !Take('+') && Take('-');
        if (base == 16 && Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
            Get();
            Get();
        }
        // At least one digit is required, so an empty field or a bare "0x" is a mistake.
        if (DigitValue(Peek()) >= base)
            return std::nullopt;

        // Widened before the negation, as 2147483648 does not fit an int. Testing after each digit
        // stops long before an s64 could overflow.
        const s64 limit = negative ? -s64{std::numeric_limits<int>::min()} : highest;
        s64 value = 0;
        while (DigitValue(Peek()) < base) {
            value = value * base + DigitValue(Get());
            if (value > limit)
                return std::nullopt;
        }
        // Only a command can exceed the range of int here, and the cast takes it modulo 2^32:
        // ffffffff becomes -1.
        return static_cast<int>(negative ? -value : value);
    }

    // 16 for what is no digit.
    static int DigitValue(int byte) {
        constexpr std::string_view kDigits = "0123456789abcdef";
        // For an unknown character find gives npos, which min turns into 16. That is no digit in
        // either base, while 'a' is 10 and so ends a decimal number.
        return static_cast<int>(std::min(kDigits.find(ToLower(static_cast<char>(byte))), kDigits.size()));
    }

    // Up to a comma, a comment or the end of the line, one of which must come before the end of the file.
    std::optional<std::string> ReadField(Spaces spaces) {
        std::string field;
        // A field of 256 or 257 bytes is still read whole and cut to 255 below. Of a longer one
        // the rest stays unread, so the callers find no comma and report a mistake.
        while (Peek() != ',' && !AtComment() && field.size() <= kFieldBuffer) {
            const int byte = Get();
            if (byte == kEnd)
                return std::nullopt;
            if (byte == '\n' || byte == '\r' || byte == kCtrlZ)
                break;
            if (byte != '\t' && (byte != ' ' || spaces == KeepSpaces))
                field += static_cast<char>(byte);
        }
        return field.substr(0, kFieldBuffer - 1);
    }

    bool AtComment() const { return Peek() == '#' || Peek() == ';'; }

    void SkipBlanks() {
        for (;;) {
            if (AtComment())
                SkipLine();
            else if (IsBlank(Peek()) || Peek() == '\n')
                Get();
            else
                return;
        }
    }

    bool Take(int byte) { return Peek() == byte && Get() == byte; }

    // With the blanks, line breaks and comments that may follow it.
    bool TakeComma() {
        if (!Take(','))
            return false;
        SkipBlanks();
        return true;
    }

    // Belongs to the reader, so a directory never carries over from one file to the next.
    std::string m_lastDir;
};

} // namespace

bool CPlaylist::LoadFile(const std::filesystem::path& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        m_errorText = Format("Can't open file.%s", path.c_str());
        return false;
    }
    return Parse(std::string(bytes->begin(), bytes->end()), path);
}

bool CPlaylist::Parse(std::string_view text, const std::string& fileName) {
    m_errorText.clear();
    std::vector<PlaylistEntry> entries;
    for (CEntryReader reader(text); !reader.AtEnd();) {
        auto entry = reader.ReadEntry();
        if (!entry) {
            m_errorText = Format("line %d in %s", reader.Line(), fileName.c_str());
            return false;
        }
        entries.push_back(std::move(*entry));
    }
    if (entries.empty())
        return false;
    std::ranges::move(entries, std::back_inserter(m_entries));
    BuildOrder(false);
    return true;
}

void CPlaylist::Reset() {
    m_entries.clear();
    m_order.clear();
    m_nPosition = 0;
    m_nProgram = 0;
}

void CPlaylist::BuildOrder(bool shuffle) {
    m_order.resize(m_entries.size());
    // Starting from 0, 1, 2 and so on, a shuffle only permutes, so each entry plays once per
    // round.
    std::iota(m_order.begin(), m_order.end(), 0);
    if (shuffle)
        std::ranges::shuffle(m_order, m_random);
    // The entry at the current position may now be another one with fewer programs, so the old
    // index could be out of range.
    m_nProgram = 0;
}

void CPlaylist::Select(int position) {
    // Without entries the upper bound is -1 and nothing changes.
    if (!InRange(position, 0, GetCount() - 1))
        return;
    m_nPosition = position;
    m_nProgram = 0;
}

bool CPlaylist::Next() {
    // With three entries, Next at position 2 goes to 0 and returns false.
    const bool within = m_nPosition + 1 < GetCount();
    Select(within ? m_nPosition + 1 : 0);
    return within;
}

bool CPlaylist::Prev() {
    const bool within = m_nPosition > 0;
    Select(within ? m_nPosition - 1 : GetCount() - 1);
    return within;
}

bool CPlaylist::Advance() {
    // Without entries there are no programs either, so this goes to Next, which returns false.
    if (m_nProgram + 1 >= std::ssize(CurrentEntry().programs))
        return Next();
    ++m_nProgram;
    return true;
}

const PlaylistEntry& CPlaylist::CurrentEntry() const {
    // Static, because the getters hand out references into it when the list is empty.
    static const PlaylistEntry none;
    return IsEmpty() ? none : m_entries[GetCurrentFileIndex()];
}

PlaylistProgram CPlaylist::CurrentProgram() const {
    // The index is valid because every change of position sets it to 0 and a parsed entry has at
    // least one program.
    return IsEmpty() ? PlaylistProgram() : CurrentEntry().programs[m_nProgram];
}

} // namespace vorna
