/*
 * Settings text is read, changed in place and read back, all in memory; ReplaceFile alone touches
 * the disk. Get takes the first match and gives nullopt for a key that has no value at all, while
 * Set rewrites a single line or adds one.
 */
#include "platform/profile_file.h"

#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

namespace fs = std::filesystem;

TEST(ProfileFile, FindsTheFirstKeyOfTheFirstSectionInAnyCase) {
    // The byte order mark, blanks around names and text after the bracket are skipped. A semicolon
    // hides a line only at its start; within a value it is kept.
    const CProfileFile file("\xEF\xBB\xBF[ main ] note\r\n"
                            ";Hidden=1\n"
                            "\t NAME = two words ; and more \r\n"
                            "name=second\n"
                            "Quoted=' a=b '\n"
                            "Bare\n"
                            "Empty=\n"
                            "[Other]\nElsewhere=1\n"
                            "[Main]\nLate=1\n"
                            "[");
    EXPECT_EQ(file.Get("Main", "Name"), "two words ; and more");
    EXPECT_EQ(file.Get("Main", "Quoted"), " a=b ");
    EXPECT_EQ(file.Get("Main", "Empty"), "");
    for (const char* absent : {"Hidden", "Bare", "Elsewhere", "Late", "Nam"})
        EXPECT_EQ(file.Get("Main", absent), std::nullopt) << absent;
}

TEST(ProfileFile, SetLeavesTheRestAsItIsWritten) {
    CProfileFile file("; mine\r\n[main]\r\nunknown = 1\r\nKEY=old\r\n\r\n[Other]\r\nkey=kept");
    file.Set("Main", "Key", "new");
    file.Set("Main", "Added", "1");
    file.Set("Third", "Key", "2");
    // A changed line takes the caller's spelling, and an added key goes before the blank line that
    // ends the section. The last line, which had no end, gets one before the new section.
    EXPECT_EQ(file.Text(), "; mine\r\n[main]\r\nunknown = 1\r\nKey=new\r\nAdded=1\r\n\r\n"
                           "[Other]\r\nkey=kept\r\n[Third]\r\nKey=2\r\n");
}

TEST(ProfileFile, AValueReadsBackAndCannotAddKeys) {
    CProfileFile file("");
    for (const char* value : {"", " blanks\t", "\"quoted\"", "\"", "a=b;c", "[x]"}) {
        file.Set("S", "Key", value);
        EXPECT_EQ(CProfileFile(file.Text()).Get("S", "Key"), value);
    }
    // Line breaks are removed from a value, or the rest would be read as a key of its own.
    file.Set("S", "Key", "a\r\nOther=1");
    EXPECT_EQ(file.Text(), "[S]\nKey=aOther=1\n");
}

TEST(ReplaceFile, KeepsLinksAndModesAndRefusesWhatIsNoFile) {
    const CTempFolder folder;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    // The old text is longer than the new, so a remainder would show.
    fs::permissions(folder.Write("real", "a longer old text"), kPrivate);
    fs::create_symlink("real", folder / "link");

    ASSERT_TRUE(ReplaceFile(folder / "link", "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(ReadFile(folder / "real"), "new");
    EXPECT_EQ(fs::status(folder / "real").permissions(), kPrivate);

    EXPECT_FALSE(ReplaceFile(folder.Path(), "new"));
    EXPECT_FALSE(ReplaceFile(folder / "missing/file", "new"));
}

} // namespace
} // namespace vorna::test
