/*
 * Checks the many boards with a Sega PCM chip beside an OPM or one or two OPN chips. A table row
 * gives the command port, a RAM mailbox where there is one, the interrupt, the stop code and the
 * voices. Pcm writes a wave into the image bank that its control value should select, so a wrong
 * bank mapping leaves the voice without it. The tests that follow cover sample rate, empty ROM
 * space, the first contents of the latches, and single boards that treat commands in their own
 * way.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {
namespace {

// Starts channel 1 with `control`, whose upper bits are the bank that lies at the image offset `rom`.
Voice Pcm(int chip, int control, int rom) {
    return [=](CBoardRig& rig) {
        // The wave fills the last 0x2000 bytes of the 64 KB bank, which registers 4 to 6 mark out
        // from 0xE000 to the end.
        rig.Poke(rom + 0xE000, SquareWave(0x2000, 0x70, 0x90));
        for (const auto& [reg, value] : Writes{{2, 0x10}, {3, 0x10}, {4, 0x00}, {5, 0xE0}, {6, 0xFF}, {7, 0x80}})
            rig.Write(chip + 8 + reg, value);
        // Comes last, since it starts the channel: 0x8E is 0x86 plus 8 for channel 1.
        rig.Write(chip + 0x8E, control);
        EXPECT_EQ(rig.Read(chip + 0x8E), control);
    };
}

const Voice kOpm = Opm(Port(0x00));
// The same control value 0xF8 reaches different offsets, as boards decode different bank bits.
// Samples begin at 0x10000: bank 7 lies at 0x80000 and bank 31 at 0x200000, while bank 7 of 32 KB
// each lies at 0x48000.
const Voice kBank7 = Pcm(0xF000, 0xF8, 0x80000);
const Voice kBank31 = Pcm(0xF000, 0xF8, 0x200000);
const Voice kSmallBank7 = Pcm(0xF000, 0xF8, 0x48000);
const std::vector<Voice> kOpnVoices = {Opn(0xD000), Psg(0xD000), Pcm(0xE000, 0xF8, 0x10000)};
const Place kPort = Port(0x40);

// clang-format off
const BoardRow kRows[] = {
    {.name = "AfterBurner", .id = 614, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {kOpm, kBank7}},
    {.name = "EnduroRacerOpm", .id = 607, .arrives = {kPort, 0xF800}, .interrupt = kNmi, .stopCode = {},
     .voices = {kOpm, kSmallBank7}},
    {.name = "GalaxyForce2", .id = 617, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {kOpm, kBank31}},
    {.name = "GLoc", .id = 620, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF, .voices = {kOpm, kBank31}},
    {.name = "GpRider", .id = 610, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF, .voices = {kOpm, kBank7}},
    {.name = "LineOfFire", .id = 605, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0x7F,
     .voices = {kOpm, kBank7}},
    {.name = "OutRun", .id = 602, .arrives = {kPort, 0xF800}, .interrupt = kNmi, .voices = {kOpm, kSmallBank7}},
    {.name = "PowerDrift", .id = 611, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {kOpm, kBank31}},
    {.name = "SuperHangOn", .id = 603, .arrives = {kPort, 0xF800}, .interrupt = kNmi,
     .voices = {kOpm, Pcm(0xF000, 0xF8, 0x20000)}},
    {.name = "SuperMonacoGp", .id = 606, .arrives = {kPort}, .stopCode = 0x7F, .voices = {kOpm, kBank7}},
    {.name = "ThunderBlade", .id = 612, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {kOpm, kBank7}},
    {.name = "TurboOutRun", .id = 604, .arrives = {kPort}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {kOpm, kBank7}},

    {.name = "HangOn", .id = 600, .arrives = {kPort, 0xC000}, .interrupt = kNmi, .voices = kOpnVoices},
    {.name = "SpaceHarrier", .id = 601, .arrives = {kPort, {0xC000, 0}}, .interrupt = kNmi, .voices = kOpnVoices},
    {.name = "EnduroRacerOpn", .id = 608, .arrives = {0xC000, {kPort, 0}}, .voices = kOpnVoices},
    {.name = "EnduroRacerOpnx2", .id = 609, .arrives = {0xF800, {kPort, 0}},
     .voices = {Opn(Port(0x00)), Psg(Port(0x00)), Opn(Port(0xC0)), Psg(Port(0xC0)), Pcm(0xF000, 0xF8, 0x10000)}},
};
// clang-format on

VORNA_WIRING(SegaPcm, kRows);

TEST(SegaPcmBoards, SingleYm2203BoardsPlaySamplesAnOctaveHigher) {
    for (const auto& [id, chip, bytesPerSecond] :
         {std::tuple{601, 0xE000, 31'400}, {609, 0xF000, 15'700}, {614, 0xF000, 15'700}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        Pcm(chip, 0, 0x10000)(rig);
        // One period is 32 bytes, so 31,400 bytes a second give about 981 Hz and 15,700 give about
        // 491.
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.1))), bytesPerSecond / 32.0, 3) << id;
    }
}

TEST(SegaPcmBoards, WhatNoSampleRomCoversIsSilence) {
    for (const auto& [id, end] : {std::pair{600, 0x30000},
                                  {602, 0x50000},
                                  {603, 0x90000},
                                  {606, 0x90000},
                                  {607, 0x58000},
                                  {609, 0x30000},
                                  {612, 0x90000}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        // 0x80 is the middle of an unsigned sample; zeros in the gaps would sound as a full
        // negative level.
        EXPECT_EQ(rig.Image()[0x17FFF], 0x80) << id;
        EXPECT_EQ(rig.Image()[end - 1], 0x80) << id;
    }
}

TEST(SegaPcmBoards, EarlyLatchesSayNoCommandAtFirst) {
    for (const auto& [id, mailbox] : {std::pair{600, 0xC000}, {603, 0xF800}, {607, 0xF800}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        EXPECT_EQ(rig.Read(kPort), 0x80) << id;
        EXPECT_EQ(rig.Read(mailbox), 0x80) << id;
    }
}

TEST(SegaPcmBoards, OnlyTwoReadBackTheYm2151Address) {
    for (const auto& [id, value] : {std::pair{605, 0x28}, {612, 0x28}, {602, 0}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        rig.Write(Port(0x00), 0x28);
        EXPECT_EQ(rig.Read(Port(0x00)), value) << id;
    }
}

// Codes 0xB8 to 0xBB are dropped: the latch keeps 0xB7 and no interrupt comes. The check for an
// empty list needs Deliver to begin with no interrupts left from the code before.
TEST(GalaxyForce2, InvalidCommandsNeverArrive) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(617));
    for (const auto& [code, latched] : Writes{{0xB7, 0xB7}, {0xB8, 0xB7}, {0xBB, 0xB7}, {0xBC, 0xBC}}) {
        rig.Deliver(code);
        EXPECT_EQ(rig.Read(kPort), latched);
        EXPECT_EQ(rig.interrupts.empty(), code != latched);
    }
}

TEST(EnduroRacerOpm, StopQueuesCommandZero) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(607));
    // Stop is called on the board itself so that the latch can be seen before the command arrives:
    // it still says 0x80, and only the run brings the zero with a single NMI.
    rig.Board().Stop();
    EXPECT_EQ(rig.Read(kPort), 0x80);
    rig.Run(0.02);
    EXPECT_EQ(rig.Read(kPort), 0);
    EXPECT_EQ(rig.interrupts, std::vector{kNmi});
}

TEST(SuperHangOn, StartsWithCommandZeroWhichTheProgramCannotOverwrite) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(603));
    rig.Write(kPort, 0x33);
    EXPECT_EQ(rig.Read(kPort), 0);
}

TEST(SuperMonacoGp, NmiComesWithoutACommand) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(606));
    // Nothing is delivered, yet 100 NMIs come in 0.17 seconds, one every 1.7 ms, so a program here
    // cannot take an NMI as the sign of a new command.
    rig.Run(0.17);
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), 100, 1);
}

TEST(SegaPcmBoards, OnlyHangOnWritesThroughTheRegistersToRam) {
    for (const auto& [id, kept] : {std::pair{600, 0x12}, {601, 0}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Write(0xE085, 0x12);
        // Both boards read the value back through the chip, so only the image can show whether it
        // reached the RAM as well.
        EXPECT_EQ(rig.Read(0xE085), 0x12) << id;
        EXPECT_EQ(rig.Image()[0xE085], kept) << id;
    }
}

TEST(HangOn, StartsWithoutItsSampleRoms) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(600));
    // The files have to exist before they are removed, which the assertion checks; a misspelt name
    // would otherwise let the test pass with the ROMs still there.
    for (const char* name : {"6831.ROM", "6832.ROM"})
        ASSERT_TRUE(std::filesystem::remove(rig.SetFolder() / name));
    EXPECT_TRUE(rig.Restart());
}

} // namespace
} // namespace vorna::test
