/*
 * Checks the way from ROM file names to sound. PickNeoGeoFiles sorts a listing into one M1 program
 * and two groups of V ROMs; the rig starts from a folder, an archive or given bytes, and the tests
 * find the program from address 0 and the samples from kVArea on. Later tests switch the program
 * windows, follow commands through the latch with CommandsAt, and run a small Z80 player whose
 * chip writes give a pitch that can be measured.
 */
#include "boards/snk/commands.h"
#include "boards/snk/neogeo_files.h"
#include "boards/wiring.h"
#include "files/python_zip.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where the V ROMs begin in the rig's image. The tests add their offsets within the sample data to
// it.
constexpr int kVArea = 0x50000;

// Both find their files by pattern. The second has its ADPCM-A ROMs 2 MB in.
constexpr int kKof94 = 2190;
constexpr int kCyberLip = 2207;

// clang-format off
const BoardRow kRows[] = {
    {.name = "NeoGeo", .id = 2101, .arrives = {Port(0x1200)}, .interrupt = kNmi, .stopCode = {},
     .voices = {Opn(Port(0x04), {.interrupt = kIrq}), Psg(Port(0x04)), AdpcmA(Port(0x04), kVArea + 0x100000),
                AdpcmB(Port(0x04), kVArea)}},
};
// clang-format on

VORNA_WIRING(NeoGeo, kRows);

// ---- Finding the files ----

using Names = std::vector<std::string>;

NeoGeoFiles Pick(const Names& names) {
    std::vector<RomFileEntry> listing;
    for (const std::string& name : names)
        listing.push_back({name});
    return PickNeoGeoFiles(listing);
}

TEST(NeoGeoFiles, AreKnownByTheirTokensOrExtensions) {
    // The first listing also holds sm1.sm1 and vs-bios.rom, which must not pass for the M1 ROM. In
    // the second, v4 comes before v11 because numbers are compared as numbers, v21 and v22 form
    // the second group, and v123 and a bare v are left out. The third goes by extension and
    // ignores case when it sorts. In the last two a role has two candidates and stays empty:
    // a-m1.bin against b.478, then a-v1.bin against b-v1.bin, which empties both groups.
    struct Case {
        Names listing;
        std::string m1;
        Names firstGroup;
        Names secondGroup;
    };
    // clang-format off
    const Case cases[] = {
        {{"055-v3.v3", "055-M1.M1", "sm1.sm1", "055-V1.V1", "055-c1.c1", "vs-bios.rom", "055-v2.v2"},
         "055-M1.M1", {"055-V1.V1", "055-v2.v2", "055-v3.v3"}, {}},
        {{"x_v22.rom", "x_v12.rom", "x_v21.rom", "x_v4.rom", "x_v11.rom", "x_v123.rom", "x_v.rom", "x_m1.rom"},
         "x_m1.rom", {"x_v4.rom", "x_v11.rom", "x_v12.rom"}, {"x_v21.rom", "x_v22.rom"}},
        {{"nb.278", "NA.27C", "na.278", "nb.178", "na.17c", "na.478", "na.47c", "178.rom", "478"},
         "na.478", {"na.17c", "nb.178"}, {"na.278", "NA.27C", "nb.278"}},
        {{"a-m1.bin", "b.478", "a-v1.bin"}, "", {"a-v1.bin"}, {}},
        {{"a-m1.bin", "a-v1.bin", "a-v21.bin", "b-v1.bin"}, "a-m1.bin", {}, {}},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.listing.front());
        const NeoGeoFiles files = Pick(expected.listing);
        EXPECT_EQ(files.m1, expected.m1);
        EXPECT_EQ(files.firstGroup, expected.firstGroup);
        EXPECT_EQ(files.secondGroup, expected.secondGroup);
    }

    // A thousand matching names give an empty group, not a list of a thousand.
    Names flood;
    for (int i = 0; i < 1000; ++i)
        flood.push_back(std::to_string(i) + ".178");
    EXPECT_THAT(Pick(flood).firstGroup, IsEmpty());
}

TEST(NeoGeo, MissingOrAmbiguousRoleIsNotFoundInAFolderOrAnArchive) {
    // The second value is the pattern that the message must name. Some listings hold a file whose
    // name is the pattern itself, which must not be taken for the answer to the search.
    const std::pair<Names, std::string> cases[] = {
        {{"a-v1.bin"}, "*-m1.*"},
        {{"a-m1.bin", "b-m1.bin", "a-v1.bin"}, "*-m1.*"},
        {{"*-m1.*", "b-m1.bin", "a-v1.bin"}, "*-m1.*"},
        {{"other\\a-m1.bin", "other", "a-v1.bin"}, "*-m1.*"},
        {{"a-m1.bin", "a-p1.bin"}, "*-v1.*"},
        {{"a-m1.bin", "*-v1.*", "b-v1.bin"}, "*-v1.*"},
    };
    for (const auto& [names, pattern] : cases) {
        SCOPED_TRACE(testing::PrintToString(names));
        const CTempFolder folder;
        for (const std::string& name : names)
            folder.Write("kof94/" + name, Bytes(16));
        CBoardRig rig;
        rig.settings.RomsDir = folder.Path();
        EXPECT_FALSE(rig.host.Start(kKof94, rig.settings, "kof94"));

        // The same files are now packed into an archive and the rig is started again. Messages add
        // up over both starts, so the folder's comes first and the archive's second. RomsDir is
        // still set by then, yet the second message names the archive.
        RunPython(folder, "with ZipFile('kof94.zip', 'w') as z:\n"
                          "    for name in os.listdir('kof94'): z.writestr(name, 'rom')\n");
        rig.settings.ZipRomsDir = folder.Path();
        EXPECT_FALSE(rig.host.Start(kKof94, rig.settings, "kof94"));
        EXPECT_THAT(rig.messages, ElementsAre("NotFound: kof94\\" + pattern,
                                              "NotFound:" + pattern + "[" + folder.Path().string() + "\\kof94.zip]"));
    }
}

TEST(NeoGeo, ArchiveMayHaveFoldersHiddenFilesAndNamesThatNoFileHas) {
    const CTempFolder folder;
    // Each entry contains its own name, so the bytes loaded tell which entry was chosen. The null
    // byte is patched in afterwards because Python's zipfile cuts a name at a null. The patch
    // swaps three bytes for three, which keeps the archive's offsets valid.
    RunPython(folder, "with ZipFile('kof94.zip', 'w') as z:\n"
                      "    for name in ['__MACOSX/set/._055-M1.M1', '._055-v1.v1', 'set/055-M1.M1', '../055-v1.v1',\n"
                      "                 'p1', 'p1#-v2.v2', 'a\\n-v3.v3']:\n"
                      "        z.writestr(name, name)\n"
                      "data = open('kof94.zip', 'rb').read()\n"
                      "open('kof94.zip', 'wb').write(data.replace(b'p1#', b'p1\\0'))\n");
    CBoardRig rig;
    rig.settings.ZipRomsDir = folder.Path();
    ASSERT_TRUE(rig.host.Start(kKof94, rig.settings, "kof94"));
    // The 's' comes from set/055-M1.M1; the hidden copy would give an underscore. The V ROM is
    // ../055-v1.v1, 12 bytes long, so offsets 10 and 11 hold its final v1. The 0x80 after them
    // shows that neither of the two odd names was appended.
    EXPECT_EQ(rig.Read(0x0000), 's');
    EXPECT_THAT(rig.Image().Slice(kVArea + 10, 3), ElementsAre('v', '1', 0x80));
}

TEST(NeoGeo, VRomsLieEndToEnd) {
    const RomSet files = {{"x_v11.rom", {1, 1}}, {"x_v12.rom", {2}}, {"x_v21.rom", {3}}, {"x_v22.rom", {4, 4}}};
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(kKof94, files));
    // Both groups are joined without gaps, the first group first, and 0x80 fills the rest.
    EXPECT_THAT(rig.Image().Slice(kVArea, 7), ElementsAre(1, 1, 2, 3, 4, 4, 0x80));
    EXPECT_EQ(rig.host.GetBoardInfo()->defaultCommand, 33);

    ASSERT_TRUE(rig.Start(kCyberLip, files));
    // This title has the second group at the start and the first group 2 MB further on.
    EXPECT_THAT(rig.Image().Slice(kVArea, 4), ElementsAre(3, 4, 4, 0x80));
    EXPECT_THAT(rig.Image().Slice(kVArea + 0x200000, 4), ElementsAre(1, 1, 2, 0x80));
}

TEST(NeoGeo, KnownSetsKeepTheirSlotsAndMirrors) {
    CBoardRig rig;
    // The slot follows from the file, not from the order or the size: v23 goes to 1 MB and v11 to
    // 2 MB, with filler between them.
    ASSERT_TRUE(rig.Start(2204, {{"nam_v23.rom", {1}}, {"nam_v11.rom", {2}}}));
    EXPECT_EQ(rig.Image()[kVArea + 0x100000], 1);
    EXPECT_EQ(rig.Image()[kVArea + 0x180000], 0x80);
    EXPECT_EQ(rig.Image()[kVArea + 0x200000], 2);

    // One byte for each megabyte. In the lower 8 MB the first ROM repeats every 2 MB, in the upper
    // 8 MB the second one repeats every megabyte.
    ASSERT_TRUE(rig.Start(2245, {{"irrm_v1.rom", {1}}, {"irrm_v2.rom", {2}}}));
    std::vector<int> megabytes;
    for (int i = 0; i < 16; ++i)
        megabytes.push_back(rig.Image()[kVArea + i * 0x100000]);
    EXPECT_THAT(megabytes, ElementsAre(1, 0x80, 1, 0x80, 1, 0x80, 1, 0x80, 2, 2, 2, 2, 2, 2, 2, 2));
}

// ---- Banks and commands ----

TEST(NeoGeo, EachWindowReachesTheWholeM1RomOrItsMirrors) {
    struct Window {
        int port, address, size;
    };
    for (const int romSize : {0x10000, 0x20000, 0x40000}) {
        const Bytes m1 = RandomBytes(romSize, 7);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(kKof94, {{"055-m1.m1", m1}}));
        for (const auto [port, address, size] :
             {Window{0x0B, 0x8000, 0x4000}, {0x0A, 0xC000, 0x2000}, {0x09, 0xE000, 0x1000}, {0x08, 0xF000, 0x800}}) {
            const int last = address + size - 1;
            // Before any port is read, each window shows the part of the ROM that lies at its own
            // address.
            EXPECT_EQ(rig.Read(last), m1[last]);
            for (int bank = 0; bank < 0x100; ++bank) {
                // A bank is selected by a read, whose upper address byte is the bank number; the
                // value read is 0.
                ASSERT_EQ(rig.Read(Port(bank << 8 | port)), 0);
                // The last byte of a window depends on both the bank and the window's size. For
                // port 0x08 and bank 0x20 the offset is 0x20 * 0x800 + 0x7FF = 0x107FF, which a 64
                // KB ROM mirrors to 0x7FF.
                ASSERT_EQ(rig.Read(last), m1[(bank * size + size - 1) % romSize]) << port << ", bank " << bank;
            }
        }
    }
}

TEST(NeoGeo, EachSchemeWrapsCommandsAndStopsInItsOwnCodes) {
    // The lists show what the program reads for 0x0FF, for 0x100 and for a stop. With 0xFF as the
    // highest command, 0x100 wraps to 0x00. With 0x1FF each command takes two codes, first a
    // prefix for its upper part: title 2247 turns 0x100 into 0xFE, 0x00. The stop closes each list
    // with one code or two.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {2190, 0xFF, {0xFF, 0x00, 3, 7}},
        {2105, 0xFF, {0xFF, 0x00, 32, 7}},
        {2111, 0xFF, {0xFF, 0x00, 3}},
        {2247, 0x1FF, {0xFD, 0xFF, 0xFE, 0x00, 3}},
        {2115, 0x1FF, {0x16, 0xFF, 0x17, 0x00, 3}},
        {2145, 0x1FF, {0xFC, 0xFF, 0xFD, 0x00, 3}},
    };
    for (const auto& [id, highest, commands] : cases) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.host.GetBoardInfo()->highestCommand, highest) << id;
        rig.host.SendCommand(0x0FF);
        rig.host.SendCommand(0x100);
        rig.host.StopSound();
        EXPECT_EQ(CommandsAt(rig, Port(0x00)), commands) << id;
    }
}

// Notes each command in RAM. Its low four bits select a 16 KB bank, which has a list of port, register and value.
// clang-format off
const Bytes kListPlayer = [] {
    // The ROM is filled with zeros, and a zero port ends a list, so a command whose bank has no
    // list does nothing.
    Bytes rom(0x20000);
    const auto put = [&](int offset, const Bytes& bytes) { std::ranges::copy(bytes, rom.begin() + offset); };
    put(0x00, {
        0x31, 0x00, 0x00,       //       ld sp,0
        0xDD, 0x21, 0x00, 0xF8, //       ld ix,$F800
        0x18, 0xFE,             //       jr $
    });
    // The NMI handler. IN A,($0B) puts A on the upper address lines, so the command itself selects
    // the bank; 128 KB hold eight, and 0x25 shows bank 5. For each entry the first OUTI sends the
    // register to the port and the second sends the value to the port after it. No registers are
    // saved, as the main loop uses none, and IX has to survive as the place of the next note in
    // RAM.
    put(0x66, {
        0xDB, 0x00,             //       in a,(0)
        0xDD, 0x77, 0x00,       //       ld (ix),a
        0xDD, 0x23,             //       inc ix
        0xDB, 0x0B,             //       in a,($0B)
        0x21, 0x00, 0x80,       //       ld hl,$8000
        0x7E, 0xB7, 0x28, 0x09, // next: ld a,(hl) / or a / jr z,done
        0x4F, 0x23,             //       ld c,a / inc hl
        0xED, 0xA3, 0x0C,       //       outi / inc c
        0xED, 0xA3,             //       outi
        0x18, 0xF3,             //       jr next
        0xED, 0x45,             // done: retn
    });
    // Silence, an FM note, and the ADPCM-A sample at 64 KB.
    put(3 * 0x4000, {4, 0x28, 0x01,  6, 0x00, 0xBF});
    // 0xA5 has to come before 0xA1: the chip keeps the upper pitch bits until the lower ones
    // arrive. 0x24 and 0x06 make block 4 and number 0x406. The key-on comes last.
    put(5 * 0x4000, {4, 0xB1, 0x07,  4, 0xB5, 0xC0,  4, 0x31, 0x01,  4, 0x41, 0x00,  4, 0x51, 0x1F,  4, 0x81, 0x0F,
                     4, 0xA5, 0x24,  4, 0xA1, 0x06,  4, 0x28, 0x11});
    // Sample addresses count 256 bytes, so start 0x0100 is 64 KB and end 0x01FF is the last page
    // of the second 64 KB. The start bit is written last, once the addresses are in place.
    put(6 * 0x4000, {6, 0x01, 0x3F,  6, 0x08, 0xDF,  6, 0x10, 0x00,  6, 0x18, 0x01,  6, 0x20, 0xFF,  6, 0x28, 0x01,
                     6, 0x00, 0x01});
    return rom;
}();
// clang-format on

TEST(NeoGeo, SoundProgramPlaysANoteAndThenASampleThatFollowsAStopAtOnce) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(
        kKof94, {{"055-m1.m1", kListPlayer}, {"055-v1.v1", Bytes(0x10000, 0x80)}, {"055-v2.v2", AdpcmWave(0x10000)}}));
    rig.host.SendCommand(0x25);
    rig.Render(1.3);
    // The number 0x406 times a rate of 56,000 Hz, divided by 2^17 for block 4, gives about 440 Hz.
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 0x406 * (8'064'000.0 / 144) / (1 << 17), 1);

    rig.host.StopSound();
    rig.host.SendCommand(0x26);
    rig.Render(0.4);
    // The sample rate is 8,064,000 / 432, about 18,667 Hz. The wave repeats every four samples,
    // which makes about 4,667 Hz.
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 8'064'000.0 / 432 / 4, 20);
    // The player's own notes: 3 and 7 from the start, 0x25, then 3 and 7 from the stop, and 0x26.
    // The closing 0 shows that no other command came.
    EXPECT_THAT(rig.Image().Slice(0xF800, 7), ElementsAre(3, 7, 0x25, 3, 7, 0x26, 0));
}

} // namespace
} // namespace vorna::test
