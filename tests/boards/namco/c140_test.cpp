/*
 * Checks how boards with a C140 connect the sound program to its chips and to the main CPU. Each
 * table row gives, for one set id, where a command arrives and which voices have to work, and
 * VORNA_WIRING takes the rows. The separate tests cover mailboxes, timer, banking, ROM offsets and
 * replies of the main CPU. They start a new CBoardRig for each id, then compare memory or the
 * recorded interrupts with what is expected.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {
namespace {

// The last voice, playing from `bank`, which lies at the image offset `rom`.
Voice C140(int bank, int rom) {
    // Registers 6 and 8 are the upper bytes of start and end: 0x01 and 0x11 span 0x100 to 0x1100,
    // just the 0x1000 bytes poked here. Register 5 comes last, since its 0x80 starts the voice
    // with what the others hold.
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, SquareWave(0x1000, 0xF0, 0x10));
        for (const auto& [reg, value] :
             Writes{{0, 0x40}, {1, 0x40}, {2, 0x40}, {4, bank}, {6, 1}, {8, 0x11}, {5, 0x80}})
            rig.Write(0x5170 + reg, value);
        EXPECT_EQ(rig.Read(0x5174), bank);
        EXPECT_EQ(rig.Image()[0x5174], bank); // what the program wrote, kept in RAM
    };
}

const Voice kOpm = Opm(0x4000, {.readable = false});

// clang-format off
const BoardRow kRows[] = {
    {.name = "System2", .id = 1370, .arrives = {0x7211, {0x7212, 0x60}, {0x703A, 0xA6}},
     .voices = {kOpm, C140(0x00, 0xD0000), C140(0x21, 0x160000)}},
    {.name = "System21", .id = 1404, .arrives = {0x7210, {0x7211, 0x60}, {0x703A, 0xA6}}, .stopCode = 0xFF,
     .voices = {kOpm, C140(0x10, 0xD0000)}},
    {.name = "AirCombat", .id = 1403, .arrives = {0x7200}, .voices = {C140(0x10, 0x90000)}},
};
// clang-format on

VORNA_WIRING(NamcoC140, kRows);

TEST(NamcoC140Boards, HighByteOfTheCommandChoosesTheMailbox) {
    constexpr int kNone = 0;
    constexpr int kUntouched = 0x33;
    for (const auto& [id, code, mailbox, flag] : {std::tuple{1360, 0x005, 0x7200, 0x00},
                                                  {1360, 0x105, 0x7100, kUntouched},
                                                  {1360, 0x205, 0x7400, kUntouched},
                                                  {1360, 0x305, 0x7200, 0x80},
                                                  {1360, 0x405, kNone, kUntouched},
                                                  {1400, 0x005, 0x7200, kUntouched},
                                                  {1400, 0x305, kNone, kUntouched}}) {
        SCOPED_TRACE(testing::Message() << id << " " << code);
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        // A value that is neither 0x00 nor 0x80 tells a flag that was left alone from one that was
        // cleared or set.
        rig.Write(0x7FF9, kUntouched);
        rig.Board().WriteCommand(code);
        for (const int box : {0x7100, 0x7200, 0x7400})
            EXPECT_EQ(rig.Read(box) << 8 | rig.Read(box + 1), box == mailbox ? 0x0560 : 0);
        EXPECT_EQ(rig.Read(0x7FF9), flag);
    }
}

TEST(NamcoC140Boards, TimerInterruptWaitsForTheProgram) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1400));
    rig.Run(0.05);
    // The interrupt list is not cleared here. At 50 in 0.41 seconds, one comes every 8.2 ms, so a
    // timer that had run from the start would add about six and miss the tolerance.
    rig.Write(0xA000, 0);
    rig.Run(0.41);
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kFirq), 50, 1);
}

TEST(NamcoC140Boards, OnlySystem2WritesThroughTheWindowAndAlwaysToBankZero) {
    for (const auto& [id, value] : {std::pair{1360, 0x55}, {1400, 0}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        rig.Write(0xC001, 0x10);
        EXPECT_EQ(rig.Image()[0xC001], 0x10) << id;
        // The window shows another bank by now, so the byte does not read back here; bank zero
        // shows it at 0xD234.
        rig.Write(0x1234, 0x55);
        EXPECT_EQ(rig.Read(0x1234), 0) << id;
        EXPECT_EQ(rig.Read(0xD234), value) << id;
    }
}

TEST(NamcoC140Boards, RomsLieInTheirSockets) {
    for (const auto& [id, name, offset] : {std::tuple{1370, "SND1.BIN", 0x30000},
                                           {1370, "VOI1.BIN", 0xD0000},
                                           {1382, "wd1-voi1.bin", 0x110000},
                                           {1382, "wd1-voi2.bin", 0x150000},
                                           {1401, "wrt-voi3.bin", 0x1D0000}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{name, {0x77}}}));
        EXPECT_EQ(rig.Image()[offset], 0x77) << name;
    }
}

TEST(NamcoSystem2, MainCpuRepliesOnceToTheProgramsThatCallIt) {
    for (const auto& [id, expected] :
         {std::pair{1372, Bytes{0, 0, 0, 0xA6, 0x6A, 0, 0, 0, 0}}, {1360, Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        Bytes found;
        // Three reads after each call tell a reply from a lasting value: 0xFE brings nothing, the
        // first 0xFF brings 0xA6, 0x6A and then zero, and the second 0xFF brings nothing more.
        for (const int call : {0xFE, 0xFF, 0xFF}) {
            rig.Write(0x77FE, call);
            for (int i = 0; i < 3; ++i)
                found.push_back(rig.Read(0x77FD));
        }
        EXPECT_EQ(found, expected) << id;
    }
}

TEST(NamcoSystem2, FourTraxFindsASecondReadyByte) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(1381));
    EXPECT_EQ(rig.Read(0x75FF), 0x65);
}

} // namespace
} // namespace vorna::test
