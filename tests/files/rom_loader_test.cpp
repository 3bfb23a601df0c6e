/*
 * Lays out ROM folders and archives in a temporary folder and checks where CRomLoader finds a
 * file, how it copies it into an image and what it reports. The fixture configures two archive
 * folders and two plain ones, and its Load helper turns a call into the resulting image or the
 * word "failed". Messages and the load log gather in the fixture, so the lists expected near the
 * end of a test cover its earlier calls too.
 */
#include "files/rom_loader.h"

#include "common/player_settings.h"
#include "files/python_zip.h"
#include "support/message_log.h"

#include <gmock/gmock.h>

#include <sstream>
#include <sys/stat.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RomLoader : public testing::Test {
protected:
    // No test file has this length, so finding it after a failed load shows that the loader left
    // the variable alone.
    static constexpr u32 kUntouched = 999;

    RomLoader() {
        // The empty entries around the semicolons must do no harm, and a backslash has to work as
        // a folder separator.
        m_settings.ZipRomsDir = ";" + At("zips1") + ";;" + At("zips2") + ";";
        m_settings.RomsDir = At("roms1") + ";" + At("more\\roms2");
    }

    std::string At(const char* name) const { return m_folder / name; }
    // A new loader for each call, so nothing kept in a loader object carries over when a test
    // changes the files in between.
    CRomLoader Loader() { return {m_settings, "hangon", &m_messages, &m_loadLog}; }

    // What an image of eight dots holds afterwards.
    std::string Load(const std::string& file, bool quiet = false, s64 offset = 0, RomCopyMode mode = ROMCOPY_PLAIN) {
        // Places that still hold a dot were not written. The two folders in front of the file name
        // do not steer the search, which goes by the set name given to the loader.
        std::vector<u8> image(8, '.');
        m_nLength = kUntouched;
        if (!Loader().Load("a\\a\\" + file, image, offset, quiet, mode, &m_nLength))
            return "failed";
        return {image.begin(), image.end()};
    }

    CTempFolder m_folder;
    PlayerSettings m_settings;
    MessageLog m_messages;
    std::ostringstream m_loadLog;
    u32 m_nLength = 0;
};

TEST_F(RomLoader, CopiesWhatFitsInEachMode) {
    m_folder.Write("roms1/hangon/five", "abcde");
    m_folder.Write("roms1/hangon/three", "abc");
    // The length counts bytes of the file, not of the image. ROMCOPY_TO_EVEN writes at the offset
    // and every second place after it, ROMCOPY_TO_ODD one place later. ROMCOPY_FROM_EVEN takes the
    // first byte of each pair: "abcde" gives 'a' and 'c', the unpaired 'e' is not copied, and the
    // length is still 5. With room for one byte, ROMCOPY_FROM_ODD uses up one pair and reports 2.
    // A truncated copy still counts as a success, even when nothing fits.
    const struct {
        const char* file;
        RomCopyMode mode;
        s64 offset;
        const char* image;
        u32 length;
        bool truncated;
    } cases[] = {
        {"five", ROMCOPY_PLAIN, 3, "...abcde", 5, false},    {"five", ROMCOPY_PLAIN, 4, "....abcd", 4, true},
        {"five", ROMCOPY_PLAIN, 8, "........", 0, true},     {"five", ROMCOPY_PLAIN, -1, "........", 0, true},
        {"three", ROMCOPY_TO_EVEN, 3, "...a.b.c", 3, false}, {"three", ROMCOPY_TO_EVEN, 4, "....a.b.", 2, true},
        {"three", ROMCOPY_TO_ODD, 2, "...a.b.c", 3, false},  {"three", ROMCOPY_TO_ODD, 3, "....a.b.", 2, true},
        {"three", ROMCOPY_TO_ODD, 9, "........", 0, true},   {"five", ROMCOPY_FROM_EVEN, 1, ".ac.....", 5, false},
        {"five", ROMCOPY_FROM_ODD, 6, "......bd", 5, false}, {"five", ROMCOPY_FROM_ODD, 7, ".......b", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("mode %d at %ld", c.mode, c.offset));
        m_messages = {};
        EXPECT_EQ(Load(c.file, false, c.offset, c.mode), c.image);
        EXPECT_EQ(m_nLength, c.length);
        if (c.truncated)
            EXPECT_THAT(m_messages.lines, ElementsAre(Format("Truncated: hangon\\%s", c.file)));
        else
            EXPECT_THAT(m_messages.lines, IsEmpty());
        EXPECT_EQ(m_messages.shown, c.truncated);
    }
}

TEST_F(RomLoader, EachFileComesFromTheFirstFolderThatHasIt) {
    m_folder.Write("ROMS1/HangOn/b.rom", "first");
    // A folder with the wanted name is not the file, so a.rom comes from the second folder. In the
    // same way the folder called hangon.zip does not keep the plain folders from being used.
    m_folder.Write("ROMS1/HangOn/a.rom/a folder is no file", "");
    m_folder.Write("more/roms2/hangon/B.ROM", "second");
    m_folder.Write("more/roms2/hangon/a.rom", "only");
    m_folder.Write("zips1/hangon.zip/a folder is no archive", "");

    EXPECT_EQ(Load("B.ROM"), "first...");
    EXPECT_EQ(Load("A.ROM"), "only....");
    // In plain folders a quiet load still leaves its NotFound line, unlike one that misses in an
    // archive.
    EXPECT_EQ(Load("C.ROM", true), "failed");
    EXPECT_EQ(m_nLength, kUntouched);
    EXPECT_FALSE(Loader().Load("hangon\\a.rom", {}, 0, false, ROMCOPY_PLAIN));

    EXPECT_THAT(m_messages.lines, ElementsAre("NotFound: hangon\\C.ROM"));
    EXPECT_EQ(m_loadLog.str(), "hangon,B.ROM,5,\nhangon,A.ROM,4,\n");
    // The list keeps the spelling on disk and names each file once, so the second folder's B.ROM
    // is absent.
    EXPECT_THAT(Loader().ListFiles(), ElementsAre(RomFileEntry{"b.rom", 5}, RomFileEntry{"a.rom", 4}));
    EXPECT_FALSE(CRomLoader(m_settings, "hangon", nullptr, nullptr).Load("a\\a\\c", {}, 0, false, ROMCOPY_PLAIN));
}

TEST_F(RomLoader, TheFirstArchiveDecidesAlone) {
    m_folder.Write("roms1/hangon/a.rom", "plain");
    m_folder.Write("roms1/hangon/b.rom", "plain");
    RunPython(m_folder, R"(
os.mkdir('zips1'); os.mkdir('zips2')
with ZipFile('zips1/HANGON.ZIP', 'w', ZIP_DEFLATED) as z:
    z.writestr('snd/', '')
    z.writestr('snd/a.rom', 'zipped')
    z.writestr('A.ROM', 'again')
with ZipFile('zips2/hangon.zip', 'w') as z:
    z.writestr('a.rom', 'later')
    z.writestr('b.rom', 'later')
)");
    // The match ignores case and folders inside the archive, and the first of the two entries
    // wins.
    EXPECT_EQ(Load("A.ROM"), "zipped..");
    EXPECT_THAT(Loader().ListFiles(), ElementsAre(RomFileEntry{"a.rom", 6}));
    // Both zips2 and roms1 have b.rom, but the first archive found for the set ends the search.
    EXPECT_EQ(Load("b.rom", true), "failed");
    EXPECT_THAT(m_messages.lines, IsEmpty());
    EXPECT_EQ(Load("b.rom"), "failed");

    // The cut removes the directory at the archive's end. The damaged archive still decides, so
    // the load fails instead of turning to the plain a.rom.
    std::filesystem::resize_file(m_folder / "zips1/HANGON.ZIP", 100);
    EXPECT_EQ(Load("a.rom"), "failed");
    const std::string archive = "[" + At("zips1") + "\\hangon.zip]";
    EXPECT_THAT(m_messages.lines, ElementsAre("NotFound:b.rom" + archive, "NotFound:a.rom" + archive));
    EXPECT_EQ(m_loadLog.str(), "hangon,A.ROM,6,\n");

    // Now the second archive decides, still ahead of the plain b.rom.
    std::filesystem::remove(m_folder / "zips1/HANGON.ZIP");
    EXPECT_EQ(Load("b.rom"), "later...");
}

TEST_F(RomLoader, HugeFilesAndPipesAreLoadErrors) {
    // One byte over 64 MiB is refused, and the second folder is not tried. This Write also creates
    // the folder that mkfifo needs below.
    std::filesystem::resize_file(m_folder.Write("roms1/hangon/huge", ""), (64 << 20) + 1);
    m_folder.Write("more/roms2/hangon/huge", "not tried");
    ASSERT_EQ(mkfifo(At("roms1/hangon/pipe").c_str(), 0600), 0);

    EXPECT_EQ(Load("huge"), "failed");
    // An ordinary open of a pipe for reading waits for a writer, so a loader that took it for a
    // plain file would hang here.
    EXPECT_EQ(Load("pipe", true), "failed");
    EXPECT_THAT(m_messages.lines, ElementsAre("LoadError: hangon\\huge", "LoadError: hangon\\pipe"));
}

} // namespace
} // namespace vorna::test
