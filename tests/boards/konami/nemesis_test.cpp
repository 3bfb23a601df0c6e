/*
 * Checks boards with two PSGs and a 005289, where an address can carry data and reading a counter
 * moves things on. Some tests drive a halted rig by hand; the last two run a BIOS that only idles,
 * so the copy and the commands come from the board.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

const RegisterPair kFirstPsg(0xE006, 0xE106);
const RegisterPair kSecondPsg(0xE005, 0xE405);

// Plays waveform 1 of a 005289 voice, at a period of 0x100.
Voice Wave(int voice) {
    return [=](CBoardRig& rig) {
        rig.Poke(0x50020 + 0x100 * voice, SquareWave(32, 0x0, 0xF));
        kSecondPsg.Write(rig, {{14 + voice, 0x2F}});
        // The address carries the period, counted down from 0x1000: AF00 gives 0x1000 - 0xF00 =
        // 0x100. The write to E003 or E004 then puts it to use.
        rig.Write(voice ? 0xCF00 : 0xAF00, 0);
        rig.Write(0xE003 + voice, 0);
    };
}

const BoardRow kRows[] = {
    {.name = "Nemesis",
     .id = 4,
     .arrives = {0xE001},
     .interrupt = kIrq,
     .voices = {Psg(kFirstPsg), Psg(kSecondPsg), Wave(0), Wave(1)}},
};

VORNA_WIRING(KonamiBubbleSystem, kRows);

int ReadCounter(CBoardRig& rig) {
    rig.Write(0xE006, 14);
    return rig.Read(0xE086);
}

TEST(Nemesis, PitchIsTheAddressAndWaitsForItsStrobe) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2));
    Wave(0)(rig);
    rig.Write(0xAF80, 0);
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.1))), 7'159'090 / 64.0 / 0x100, 2);
    rig.Write(0xE003, 0);
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.1))), 7'159'090 / 64.0 / 0x080, 4);
}

TEST(Nemesis, CounterStepsByFourAndWraps) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2));
    const int before = ReadCounter(rig);
    rig.Render(70 * 0.00114);
    // 70 steps of 4 make 280, which a byte shows as 24. The cast wraps the difference the same
    // way, and 4 allows for one step.
    EXPECT_NEAR(static_cast<u8>(ReadCounter(rig) - before), 70 * 4 - 256, 4);
}

// Idles, and returns from the NMI.
const Bytes kIdleBios = [] {
    // ld sp,$9000 / jr $, and retn at 66, where the Z80 takes its NMI.
    Bytes rom = {0x31, 0x00, 0x90, 0x18, 0xFE};
    rom.resize(0x66);
    rom.insert(rom.end(), {0xED, 0x45});
    return rom;
}();

TEST(Nemesis, ProgramIsCopiedOnceAndCommandsFlowAfterTheBiosHasReadTheCounter) {
    CBoardRig rig;
    Bytes even(0x20000, 0xEE);
    // This ROM holds the even bytes, so this one is offset 0x14502 of the pair. It lands at 4002,
    // as the copy starts from 0x14500.
    even[0x14500 / 2 + 1] = 0x12;
    ASSERT_TRUE(
        rig.Start(4, {{"400-e03.5l", kIdleBios}, {"456-a07.17l", even}, {"456-a05.12l", Bytes(0x20000, 0xDD)}}));
    rig.host.SendCommand(kCommand);
    rig.Render(1.2);
    ReadCounter(rig);
    EXPECT_EQ(rig.Read(0x4000), 0);
    EXPECT_EQ(rig.Read(0xE001), 0);

    rig.Render(0.02);
    EXPECT_THAT(rig.Image().Slice(0x4000, 4), ElementsAre(1, 0xDD, 0x12, 0xDD));
    EXPECT_THAT(rig.Image().Slice(0x7DFF, 2), ElementsAre(0xDD, 0));

    // A second copy would put 1 back here, so the 77 has to survive the next read of the counter.
    rig.Write(0x4000, 0x77);
    ReadCounter(rig);
    rig.Render(0.15);
    EXPECT_EQ(rig.Read(0x4000), 0x77);
    EXPECT_EQ(rig.Read(0xE001), kCommand);
}

TEST(Nemesis, BiosAloneTakesCommandsWithoutACopy) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(2, {{"e03.5l", kIdleBios}}));
    ReadCounter(rig);
    rig.Render(0.15);
    EXPECT_TRUE(rig.host.IsIdle());
    EXPECT_EQ(rig.Read(0x4000), 0);
}

} // namespace
} // namespace vorna::test
