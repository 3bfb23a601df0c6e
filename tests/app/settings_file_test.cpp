/*
 * Checks the way of the settings from text to values and back, and their saving to a file. Most
 * tests parse a few keys, format the result and compare lines, so reading and writing are tested
 * together. The others save into a temporary folder, also with a full disk, where the old file has
 * to survive.
 */
#include "app/settings_file.h"

#include "app/full_disk.h"
#include "common/text.h"
#include "files/user_files.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::HasSubstr;
using testing::Not;

StoredSettings Parse(const std::string& keys, bool softwareOplOnly = false) {
    return ParseSettings("[VORNA]\n" + keys, softwareOplOnly);
}

TEST(SettingsFile, TheFirstSaveWritesEveryKeyWithItsDefault) {
    const CTempFolder folder;
    // The file doesn't exist yet, so loading gives the defaults. Values of -1 are written
    // unsigned, as 4294967295.
    ASSERT_TRUE(SaveSettings(folder / "vorna.ini", LoadSettings(folder / "vorna.ini", true)));
    EXPECT_EQ(Split(ReadFile(folder / "vorna.ini"), "\n"),
              Split("[VORNA] SelInfo_Kind=4294967295 SelInfo_Filter=4294967295 SelInfo_Available=0 "
                    "SelInfo_idLast=4294967295 SelInfo_sort_0=0 SelInfo_sort_1=0 SelInfo_sort_2=0 SelInfo_sort_3=0 "
                    "SelInfo_sort_4=0 SelInfo_sort_5=0 SelInfo_sort_6=0 SelInfo_sort_7=0 AllocBufSize=1000 "
                    "WaveBufTime=16 WaveBufBlock=16 SamplingRate=44100 Channel=1 SampleBits=16 OPLSoftEmu=1 "
                    "OPLEmuKind=0 OPLVolAdj=1 SBport=544 DeviceName= LevelMeter=1 ViewGain=0 ViewLoad=0 ViewMessage=0 "
                    "ViewTrack=0 ViewMute=0 ListTitle=1 TitleAllComment=0 LPFEnable=1 AutoLevel=0 Monaural=0 "
                    "RomsDir=roms;neogeo;pinball;medal;prize;msx ZipRomsDir=ziproms;neogeo;pinball;medal;prize;msx "
                    "WavDir=wavout RomCheck=0 Selection=0 ListPlayMode=1 ListPlayRandom=0 LoopPlaylist=1 "
                    "ColBack=2097152 ColText=13148160 ColShadow=4210720 ColLvl=46080 ColLvlHi=255 ColLvlMid=65535 "
                    "ColLvlShadow=4210720 BGSyncRomname=0 Bitmap=",
                    " "));
}

TEST(SettingsFile, EveryKeyHasAValueOfItsOwn) {
    // These keys have a limited range and get allowed values by hand. The others get 101, 102 and
    // so on, so two keys that shared or swapped a field would show.
    std::string text = "[VORNA]\nWaveBufTime=5\nWaveBufBlock=6\nSamplingRate=22050\nChannel=1\nSampleBits=16\n";
    int value = 100;
    // The keys of a window are written only if its rectangle is set.
    const StoredSettings withWindows{.frameRect = WindowRect(), .messageRect = WindowRect()};
    for (const std::string& line : Split(FormatSettings(withWindows, ""), "\n")) {
        // A line without "=" gives npos + 1, which is 0, and so an empty key. The search below
        // finds that at once and skips the line.
        const std::string key = line.substr(0, line.find('=') + 1);
        if (text.find('\n' + key) == text.npos)
            text += key + std::to_string(++value) + '\n';
    }
    EXPECT_THAT(Split(FormatSettings(ParseSettings(text, false), ""), "\n"),
                testing::UnorderedElementsAreArray(Split(text, "\n")));
}

TEST(SettingsFile, NumbersAreClampedOrTakenAsTheyAre) {
    // SBport keeps its low 16 bits: 65856 - 65536 = 320. The -7 comes back as 2^32 - 7. An empty
    // number, 4278124286 and the checkdefault text count as a missing key and give the default,
    // while an empty WavDir stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"WaveBufTime=2", "WaveBufTime=4"},
        {"wavebufblock = 100", "WaveBufBlock=64"},
        {"SamplingRate=48000", "SamplingRate=44100"},
        {"SamplingRate=4294967295", "SamplingRate=11025"},
        {"Channel=2", "Channel=1"},
        {"SampleBits=8", "SampleBits=16"},
        {"SBport=65856", "SBport=320"},
        {"ListPlayMode=-7", "ListPlayMode=4294967289"},
        {"LevelMeter=off", "LevelMeter=0"},
        {"LevelMeter=", "LevelMeter=1"},
        {"LevelMeter=4278124286", "LevelMeter=1"},
        {"WavDir=", "WavDir="},
        {"WavDir=.....checkdefault.....", "WavDir=wavout"},
    };
    for (const auto& [written, saved] : cases)
        EXPECT_THAT(FormatSettings(Parse(written), ""), HasSubstr(Format("\n%s\n", saved))) << written;

    EXPECT_EQ(Parse("WaveBufBlock=0").player.WaveBufBlock, 4);
    // The limits hold for writing too, so a value set by the program can't get past them.
    EXPECT_THAT(FormatSettings({.player = {.WaveBufTime = 99}}, ""), HasSubstr("WaveBufTime=64\n"));
    EXPECT_EQ(Parse("OPLSoftEmu=0", false).player.OPLSoftEmu, 0);
    EXPECT_EQ(Parse("OPLSoftEmu=0", true).player.OPLSoftEmu, 1);
}

TEST(SettingsFile, TextsAreCutAtTheirLengthInCharacters) {
    std::string longest;
    // The character takes three bytes, so this is 4096 characters but 12,288 bytes. A limit
    // counted in bytes would cut it.
    for (int i = 0; i < 4096; ++i)
        longest += "音";
    const std::string plain(300, 'x');
    const PlayerSettings read = Parse("RomsDir=" + longest + "楽\nDeviceName=" + plain + "\nBitmap=" + plain).player;
    EXPECT_EQ(read.RomsDir, longest);
    EXPECT_EQ(read.DeviceName.size(), 255u);
    EXPECT_EQ(read.Bitmap.size(), 259u);
}

TEST(SettingsFile, OneKeyIsEnoughForARectangle) {
    const StoredSettings read = Parse("WndMainLeft=4294967291");
    // 4294967291 is 2^32 - 5 and is read back as -5; the other sides keep their defaults.
    EXPECT_EQ(read.frameRect, WindowRect{.left = -5});
    EXPECT_EQ(read.messageRect, std::nullopt);
    EXPECT_THAT(FormatSettings(read, ""), Not(HasSubstr("WndMes")));
}

TEST(SettingsFile, ASaveOnAFullDiskFailsAndLeavesTheOldFile) {
    const CTempFolder folder;
    const std::string old = "[VORNA]\nMine=1\nWavDir=old\n";
    const auto path = folder.Write("vorna.ini", old);
    const StoredSettings settings{.player = {.WavDir = "new"}};

    for (const rlim_t room : {0, 100}) {
        // The comma keeps the temporary CFullDisk alive until the save has returned and no longer,
        // so the checks below run with the disk usable again.
        const bool saved = (CFullDisk(room), SaveSettings(path, settings));
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadFile(path), old);
        // Nothing half-written may stay behind beside the old file.
        EXPECT_THAT(FilesInFolder(folder.Path()), testing::ElementsAre(path));
    }
    ASSERT_TRUE(SaveSettings(path, settings));
    // A key the program doesn't know keeps its value and its place.
    EXPECT_THAT(ReadFile(path), testing::StartsWith("[VORNA]\nMine=1\nWavDir=new\n"));
}

} // namespace
} // namespace vorna::test
