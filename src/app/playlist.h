#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

struct PlaylistProgram {
    static constexpr int kFadeOut = -2; // as a command; the other negative ones send nothing

    int command = 0;
    int time = 0;      // in milliseconds; any number that fits, also a negative one
    bool stop = false; // the board is stopped first

    bool operator==(const PlaylistProgram&) const = default;
};

struct PlaylistEntry {
    std::string dir;                       // the ROM set
    std::string text;                      // the file's bytes, whatever their encoding
    std::vector<PlaylistProgram> programs; // at least one

    bool operator==(const PlaylistEntry&) const = default;
};

// The entries of some playlist files, the order in which they play, and the program whose turn it is:
//
//     setname,%a text,09,60000,0,-2,5000,0
//
// It has no lock: whoever shares it between threads holds one around every call. Stepping and the getters allocate
// nothing.
class CPlaylist {
public:
    // Appends the file's entries and goes back to file order. A file with a mistake, or without an entry, adds nothing.
    bool LoadFile(const std::filesystem::path& path);

    // The same for a file's text. `fileName` is for the error text.
    bool Parse(std::string_view text, const std::string& fileName);

    // Why the last LoadFile or Parse failed; empty for a file without an entry.
    const std::string& GetErrorText() const { return m_errorText; }

    void Reset();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

    // A Select follows: the current position stands for another entry now.
    void BuildOrder(bool shuffle);

    // Goes to the first program of the entry at this position of the play order, if there is one.
    void Select(int position);

    // To the first program of the neighbouring entry. False when that wrapped round, or there are no entries.
    bool Next();
    bool Prev();

    // To the entry's next program, or else as Next.
    bool Advance();

    // Both count from 0.
    int GetCurrentFileIndex() const { return IsEmpty() ? 0 : m_order[m_nPosition]; }
    int GetCurrentProgramIndex() const { return m_nProgram; }

    // Of the current entry and program; empty and 0 without entries. The texts last until the list changes.
    const std::string& GetDir() const { return CurrentEntry().dir; }
    const std::string& GetText() const { return CurrentEntry().text; }
    int GetCommand() const { return CurrentProgram().command; }
    int GetTime() const { return CurrentProgram().time; }
    bool GetStop() const { return CurrentProgram().stop; }

private:
    const PlaylistEntry& CurrentEntry() const;
    PlaylistProgram CurrentProgram() const;

    std::vector<PlaylistEntry> m_entries; // in file order
    std::vector<int> m_order;             // indexes of m_entries
    int m_nPosition = 0;                  // in m_order
    int m_nProgram = 0;
    std::string m_errorText;
    std::minstd_rand m_random{std::random_device()()};
};

} // namespace vorna
