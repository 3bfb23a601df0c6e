/*
 * Parses title texts from strings and files and checks the sections, lines and command order that
 * come out. Parse fills a CTitleData, FindSection looks up a set, and static functions then read
 * lines, texts and neighbouring commands from that section. After a mistake the sections before it
 * remain and GetErrorText names the line. Load reads a main file and then the files of a folder on
 * top of it.
 */
#include "files/title_data.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <climits>

namespace vorna {

// Has to be in the namespace of TitleLine, where GoogleTest finds it by argument-dependent lookup;
// hence `test` is opened only below.
void PrintTo(const TitleLine& line, std::ostream* out) {
    *out << line.code << " '" << line.text << "'";
}

namespace test {
namespace {

constexpr int kComment = TitleLine::kComment;
constexpr int kHidden = TitleLine::kHiddenComment;

TEST(TitleData, ReadsTheLinesOfASection) {
    const std::string longest(256, 'x');
    // Numbers are hexadecimal and tabs in a text vanish. When a comment follows the number at
    // once, the text comes from the next line, so "1C ;x" gets "stage". A lone lead byte such as
    // 0x83 must not swallow the line break after it, or the next line would be lost. A text holds
    // at most 256 bytes; past that, the rest of the line goes, its comment included.
    const std::pair<std::string, std::vector<TitleLine>> cases[] = {
        {"", {}},
        {"1c Stage 1 ;boss\n", {{0x1C, "Stage 1 "}, {kHidden, "*  boss"}}},
        {"\r\n  0x1C\ta\tb\r\n2\r\n3zz c\r\n\x1A", {{0x1C, "ab"}, {2, ""}, {3, "c"}}},
        {"% one\n;%two\n;three;four\n;",
         {{kComment, " one"}, {kComment, "two"}, {kHidden, "*  three"}, {kHidden, "*  four"}}},
        {"1%a#b\n", {{1, "%a#b"}}},
        {"1C ;x\nstage\n", {{0x1C, "stage"}}},
        {"1 \x83\x5C\x83\n2 b\n", {{1, "\x83\x5C\x83"}, {2, "b"}}},
        {"1 " + longest + ";kept\n", {{1, longest}, {kHidden, "*  kept"}}},
        {"1 " + longest + "y zz ;lost \x83\n2 b\n", {{1, longest}, {2, "b"}}},
    };
    for (const auto& [text, lines] : cases) {
        CTitleData data;
        // The lead byte in the first line would hide the section if it took the line break along.
        // Finding "RType" requires spaces and case to be ignored.
        EXPECT_TRUE(data.Parse("; a lead byte ends this line \x83\n# r type\n" + text, "f")) << text;
        const TitleSection* section = data.FindSection("RType");
        ASSERT_NE(section, nullptr) << text;
        EXPECT_THAT(CTitleData::GetLines(section), testing::ElementsAreArray(lines)) << text;
    }
}

TEST(TitleData, AMistakeNamesItsLineAndLosesOnlyItsSection) {
    const std::pair<const char*, int> cases[] = {
        {"#bad", 3}, {"#bad\n\nzz name\n", 5}, {"#bad\r\n%no line end", 4}, {"#bad\n1 a\n2", 5}, {"#bad\n1 ;x\n", 5},
    };
    for (const auto& [text, line] : cases) {
        CTitleData data;
        EXPECT_FALSE(data.Parse(std::string("#good\n1 a\n") + text, "f")) << text;
        EXPECT_EQ(data.GetErrorText(), "line " + std::to_string(line) + " in f") << text;
        EXPECT_NE(data.FindSection("good"), nullptr);
        EXPECT_EQ(data.FindSection("bad"), nullptr);
    }
    // Commands and visible comments need a section to belong to, whereas a plain ';' comment may
    // come before the first one.
    for (const char* beforeAnySection : {" %a\n", ";%a\n", "1 a\n"}) {
        CTitleData data;
        EXPECT_FALSE(data.Parse(beforeAnySection, "f"));
        EXPECT_EQ(data.GetErrorText(), "line 1 in f");
    }
}

TEST(TitleData, LaterFilesWinAndAMistakeEndsTheLoad) {
    const CTempFolder folder;
    CTitleData data;
    const auto name = [&](const char* set) { return CTitleData::GetCommandText(data.FindSection(set), 1); };
    EXPECT_TRUE(data.Load(folder.Path(), "title"));

    const auto mainFile = folder.Write("TITLE.INI", "#rtype\n1 main\n#gallop\n1 main\n");
    // The folder is read in an order that ignores case, a.ini before C.INI, so "last" wins;
    // comparing bytes would put C.INI first. The byte order mark must be skipped for the section
    // to be recognised.
    folder.Write("Title/C.INI", "\xEF\xBB\xBF#RTYPE\n1 last\n");
    folder.Write("Title/a.ini", "#rtype\n1 first\n");
    folder.Write("Title/folder.ini/x.ini", "mistake");
    folder.Write("Title/notes.txt", "mistake");
    EXPECT_TRUE(data.Load(folder.Path(), "title"));
    EXPECT_EQ(name("rtype"), "last");
    EXPECT_EQ(name("gallop"), "main");

    // Load starts afresh, so "gallop" goes with the main file. It stops at b.ini, after a.ini and
    // before C.INI, which leaves "first".
    std::filesystem::remove(mainFile);
    const auto broken = folder.Write("Title/b.ini", "\nmistake");
    EXPECT_FALSE(data.Load(folder.Path(), "title"));
    EXPECT_EQ(data.GetErrorText(), "line 2 in " + broken.string());
    EXPECT_EQ(name("rtype"), "first");
    EXPECT_EQ(data.FindSection("gallop"), nullptr);
}

TEST(TitleData, CommandsStepInFileOrder) {
    CTitleData data;
    ASSERT_TRUE(
        data.Parse("#a\n10 x\n%c\n7 y\n3 z\n#none\n%c\n#far\n80000000 x\n7fffffff y\n#signed\n-1 x\n%c\n2 y\n", "f"));
    // Neighbours follow the file, not the numbers, and wrap around: after 3 comes 0x10. A command
    // that the section lacks moves to the nearest one in both directions; 5 is as far from 3 as
    // from 7 and goes to 7. An absent section just counts, from 9 to 10 or 8, and one without
    // commands gives 0. In "far", 80000000 is INT_MIN, whose distance from 9 does not fit an int,
    // so the distance needs a wider type.
    const struct {
        const char* set;
        int command, nearest, next, previous;
        const char* text;
    } cases[] = {
        {"a", 0x10, 0x10, 7, 3, "x"},  {"a", 7, 7, 3, 0x10, "y"},
        {"a", 3, 3, 0x10, 7, "z"},     {"a", 5, 7, 7, 7, ""},
        {"a", -1, 3, 3, 3, ""},        {"none", 9, 0, 0, 0, ""},
        {"absent", 9, 9, 10, 8, ""},   {"far", 9, INT_MAX, INT_MAX, INT_MAX, ""},
        {"signed", -1, -1, 2, 2, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set + std::to_string(c.command));
        const TitleSection* section = data.FindSection(c.set);
        EXPECT_EQ(CTitleData::NearestCommand(section, c.command), c.nearest);
        EXPECT_EQ(CTitleData::NextCommand(section, c.command), c.next);
        EXPECT_EQ(CTitleData::PrevCommand(section, c.command), c.previous);
        EXPECT_EQ(CTitleData::GetCommandText(section, c.command), c.text);
    }
}

} // namespace
} // namespace test
} // namespace vorna
