/*
 * Checks how playlist text becomes entries with programs, and how a list is stepped, shuffled and
 * emptied. PlayThrough turns a whole list into one string, so the tests compare strings instead of
 * walking the list. Parsing appends to what is there; a text with a mistake adds nothing and
 * leaves an error text with its line.
 */
#include "app/playlist.h"

#include "common/text.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <set>

namespace vorna::test {
namespace {

// Every program in play order, as "entry.program dir 'text' command time stop".
std::string PlayThrough(CPlaylist& list) {
    std::string programs;
    list.Select(0);
    // Advance returns false when it comes round to the start, so the first program has to be
    // written before the first step.
    do {
        programs += Format("%s%d.%d %s '%s' %d %d %d", programs.empty() ? "" : " | ", list.GetCurrentFileIndex(),
                           list.GetCurrentProgramIndex(), list.GetDir().c_str(), list.GetText().c_str(),
                           list.GetCommand(), list.GetTime(), list.GetStop());
    } while (list.Advance());
    return programs;
}

TEST(Playlist, ReadsEveryFormOfEntry) {
    // Commands are hex and wrap to signed 32 bits: 81 is 129 and fffffffe is -2. Times are
    // decimal, and any stop but 0 becomes 1. Blanks inside a set name vanish. The bytes 83 5C are
    // one character, whose second byte must not pass for a backslash. A text of 257 characters is
    // cut to 255.
    const std::pair<std::string, std::string> cases[] = {
        {"aliens,81,60000,0", "0.0 aliens '' 129 60000 0"},
        {"; a, b\r\n# c\r\n al iens\t, %Stage\t 1 , +0X1c, 5,2\r\n\x1A", "0.0 aliens 'Stage 1 ' 28 5 1"},
        {"a,09,1,0, # more\n; to come\n0a,2,1\n,-2,3,0", "0.0 a '' 9 1 0 | 0.1 a '' 10 2 1 | 0.2 a '' -2 3 0"},
        {"a,1,1,0 b,2,2,0\n, %again,3,3,0", "0.0 a '' 1 1 0 | 1.0 b '' 2 2 0 | 2.0 b 'again' 3 3 0"},
        {",1,2,0", "0.0  '' 1 2 0"},
        {"\xEF\xBB\xBF; saved with a byte order mark\na,1,2,0", "0.0 a '' 1 2 0"},
        {"a,fffffffe,2147483647,0,0,-2147483648,0", "0.0 a '' -2 2147483647 0 | 0.1 a '' 0 -2147483648 0"},
        {"# \x83\na,%\x83\x5C,1,2,0", "0.0 a '\x83\x5C' 1 2 0"},
        {"a,%" + std::string(257, 'x') + ",1,2,0", "0.0 a '" + std::string(255, 'x') + "' 1 2 0"},
    };
    for (const auto& [text, programs] : cases) {
        CPlaylist list;
        EXPECT_TRUE(list.Parse(text, "f")) << text;
        EXPECT_EQ(PlayThrough(list), programs);
    }
}

TEST(Playlist, AFileWithAMistakeNamesItsLineAndAddsNothing) {
    const std::pair<std::string, int> cases[] = {
        {"b,1 ,2,0", 3},
        {"b,1,2\n,0", 3},
        {"b,zz,2,0", 3},
        {"b,1,2f,0", 3},
        {"b,1,2,0,\n", 4},
        {"b,%a;b,1,2,0", 3},
        {"b", 3},
        {"b,\n\n100000000,2,0", 5},
        {"b,1,2147483648,0", 3},
        {"b,1,2,-99999999999999999999999", 3},
        {"b,%" + std::string(258, 'x') + ",1,2,0", 3},
    };
    CPlaylist list;
    ASSERT_TRUE(list.Parse("first,1,2,0", "good.ini"));
    for (const auto& [text, line] : cases) {
        EXPECT_FALSE(list.Parse("a,1,2,0\r\n#\n" + text, "bad.ini")) << text;
        EXPECT_EQ(list.GetErrorText(), Format("line %d in bad.ini", line)) << text;
    }
    // A file without entries fails too, but has no mistake to name, so the earlier error text must
    // be gone.
    EXPECT_FALSE(list.Parse("# only a comment", "empty.ini"));
    EXPECT_EQ(list.GetErrorText(), "");
    EXPECT_EQ(PlayThrough(list), "0.0 first '' 1 2 0");
}

TEST(Playlist, FilesAreAppendedAndDoNotInheritASetName) {
    const CTempFolder folder;
    CPlaylist list;
    EXPECT_TRUE(list.LoadFile(folder.Write("1.ini", "a,1,1,0")));
    EXPECT_FALSE(list.LoadFile(folder / "2.ini"));
    EXPECT_EQ(list.GetErrorText(), "Can't open file." + (folder / "2.ini").string());
    // The leading comma leaves the set name out. Within one file the last name would go on, but
    // not from 1.ini.
    EXPECT_TRUE(list.LoadFile(folder.Write("3.ini", ",3,3,0")));
    EXPECT_EQ(PlayThrough(list), "0.0 a '' 1 1 0 | 1.0  '' 3 3 0");
}

TEST(Playlist, StepsWrapRoundAndStartAtTheFirstProgram) {
    CPlaylist list;
    // Commands 1 and 2 belong to the first entry, 3 to the second, 4 and 5 to the third. Advance
    // goes by programs; Next and Prev go to the first program of an entry, so Prev from command 2
    // wraps to 4 and not to 5.
    ASSERT_TRUE(list.Parse("a,1,0,0,2,0,0 b,3,0,0 c,4,0,0,5,0,0", "f"));
    const auto step = [&](bool (CPlaylist::*move)()) {
        const bool within = (list.*move)();
        return std::pair(within, list.GetCommand());
    };
    EXPECT_EQ(step(&CPlaylist::Advance), std::pair(true, 2));
    EXPECT_EQ(step(&CPlaylist::Prev), std::pair(false, 4));
    EXPECT_EQ(step(&CPlaylist::Advance), std::pair(true, 5));
    EXPECT_EQ(step(&CPlaylist::Next), std::pair(false, 1));
    EXPECT_EQ(step(&CPlaylist::Next), std::pair(true, 3));
    list.Select(3);
    // Both numbers are out of range and change nothing, so Prev still starts from the second
    // entry.
    list.Select(-1);
    EXPECT_EQ(step(&CPlaylist::Prev), std::pair(true, 1));

    list.Select(2);
    list.Reset();
    for (const auto move : {&CPlaylist::Advance, &CPlaylist::Next, &CPlaylist::Prev})
        EXPECT_EQ(step(move), std::pair(false, 0));
}

TEST(Playlist, ShufflingReachesEveryOrderAndCanBeUndone) {
    CPlaylist list;
    ASSERT_TRUE(list.Parse("a,1,0,0 b,2,0,0 c,3,0,0", "f"));
    const std::string fileOrder = PlayThrough(list);
    std::set<std::string> orders;
    for (int i = 0; i < 300; ++i) {
        list.BuildOrder(true);
        orders.insert(PlayThrough(list));
    }
    // Three entries have six orders. If they are equally likely, 300 shuffles miss one with a
    // chance below 1e-20.
    EXPECT_EQ(orders.size(), 6u);
    list.BuildOrder(false);
    EXPECT_EQ(PlayThrough(list), fileOrder);
}

} // namespace
} // namespace vorna::test
