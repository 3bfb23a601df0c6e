/*
 * Checks boards whose commands pass through a latch that hands out nibbles. The helpers at the top
 * select a nibble or the status and read it, and both the rows and the tests use them to see a
 * command as the sound program would. The other tests cover program banks, sample playback, pan
 * and gain registers, levels and ROM slots. The last one runs a small Z80 program that reads the
 * latch itself and plays each command as a note.
 */
#include "boards/rom_banks.h"
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

// Port 0 begins at nibble 0 and port 1 at nibble 2. Each read moves on to the next nibble, the low
// one first: 0x23 comes as 3, then 2. The low nibble is read in a statement of its own to keep
// that order.
int ReadLatch(CBoardRig& rig, int latch, int port = 0) {
    rig.Write(latch, 2 * port);
    const int low = rig.Read(latch + 1);
    return rig.Read(latch + 1) << 4 | low;
}

// Index 4 is the status, just past the four nibbles. Bit 0 says that port 0 holds a command and
// bit 1 says the same of port 1. Reading the command clears its bit, so a test that wants both has
// to ask for the status first.
int LatchStatus(CBoardRig& rig, int latch) {
    rig.Write(latch, 4);
    return rig.Read(latch + 1);
}

// The address is captured by value, because the function is called long after this one has
// returned.
std::function<int(CBoardRig&)> Latch(int latch) {
    return [=](CBoardRig& rig) { return ReadLatch(rig, latch); };
}

Voice TimedOpn(int chip) {
    return Opn(chip, {.interrupt = kIrq});
}

// Takes the two sample offsets with ADPCM-B first. All four voices belong to the one chip at
// 0xE000.
std::vector<Voice> Opnb(int adpcmB, int adpcmA) {
    return {TimedOpn(0xE000), Psg(0xE000), AdpcmB(0xE000, adpcmB), AdpcmA(0xE000, adpcmA)};
}

const Voice kOpm = Opm(0x9000, {.interrupt = kIrq});

// clang-format off
const BoardRow kRows[] = {
    {.name = "Asuka", .id = 347, .interrupt = kNmi, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "Cadash", .id = 348, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "EarthJoker", .id = 1600, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "Exzisus", .id = 366, .interrupt = kNmi, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "FullThrottle", .id = 369, .interrupt = kNmi, .fetch = Latch(0xA000),
     .voices = {kOpm, Msm5205({{0xB800, 0x15}, {0xB000, 0x12}}, 0x21200)}},
    {.name = "OperationWolf", .id = 340, .interrupt = kNmi, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "RainbowIsland", .id = 331, .interrupt = kNmi, .fetch = Latch(0xA000), .voices = {kOpm}},
    {.name = "RastanSaga", .id = 333, .interrupt = kNmi, .fetch = Latch(0xA000), .voices = {kOpm}},

    {.name = "CamelTryUsa", .id = 416, .fetch = Latch(0xA000),
     .voices = {TimedOpn(0x9000), Psg(0x9000), Msm6295(0xB000, 0x20000)}},
    {.name = "ChampionWrestler", .id = 417, .fetch = Latch(0xA000), .voices = {TimedOpn(0x9000), Psg(0x9000)}},
    {.name = "Darius", .id = 420, .interrupt = kNmi, .fetch = Latch(0xB000),
     .voices = {TimedOpn(0x9000), TimedOpn(0xA000), Psg(0x9000), Psg(0xA000), Msm5205({{0xD400, 0x85}}, 0x2240A),
                Msm5205({{0xD400, 1}}, 0x2AA97), Msm5205({{0xD400, 23}, {0xD400, 24}, {0xD400, 0}}, 0x2A8D6)}},
    {.name = "MasterOfWeapon", .id = 410, .fetch = Latch(0xA000), .voices = {TimedOpn(0x9000), Psg(0x9000)}},
    {.name = "FightingHawk", .id = 411, .fetch = Latch(0xE000), .voices = {TimedOpn(0xF000)}},
    {.name = "Volfied", .id = 371, .interrupt = kNmi, .fetch = Latch(0x8800),
     .voices = {TimedOpn(0x9000), Psg(0x9000)}},

    {.name = "OperationThunderbolt", .id = 342, .interrupt = kNmi, .fetch = Latch(0xE200),
     .voices = Opnb(0x30000, 0xB0000)},
    {.name = "WarriorBlade", .id = 363, .interrupt = kNmi, .fetch = Latch(0xE200), .voices = Opnb(0x30000, 0xB0000)},
    {.name = "TaitoF2", .id = 455, .interrupt = kNmi, .fetch = Latch(0xE200), .voices = Opnb(0x50000, 0x150000)},
};
// clang-format on

VORNA_WIRING(TaitoCommLatch, kRows);

TEST(TaitoCommLatch, FirstCommandIsTheTitlesStartUpCode) {
    // The last value is the start-up code. A 0 stands for a title that sends none, where the
    // status bit is clear and the latch reads 0.
    const std::tuple<int, int, int> cases[] = {{348, 0xA000, 0xEF}, {415, 0xA000, 0xEF}, {420, 0xB000, 0xEF},
                                               {371, 0x8800, 0xEF}, {342, 0xE200, 0xEF}, {440, 0xE200, 0xEF},
                                               {363, 0xE200, 0xEF}, {526, 0xE200, 0x1A}, {364, 0xE200, 0}};
    for (const auto& [id, latch, code] : cases) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(LatchStatus(rig, latch) & 1, code != 0);
        EXPECT_EQ(ReadLatch(rig, latch), code);
        EXPECT_EQ(LatchStatus(rig, latch) & 1, 0);
    }
}

TEST(TaitoCommLatch, ProgramBankFollowsItsRegister) {
    using Select = std::function<void(CBoardRig&, int)>;
    // The bank is wired to the chip's two output pins, which are bits 6 and 7 of register 0x1B:
    // bank value 3 is written as 0xC0.
    const Select ct = [](CBoardRig& rig, int value) { RegisterPair(0x9000).Write(rig, {{0x1B, value << 6}}); };
    // Here the bank comes from the sound chip's port A, register 14. The write to register 15 and
    // the read of 14 that follow must leave the bank as it was set.
    const Select portA = [](CBoardRig& rig, int value) {
        RegisterPair(0x9000).Write(rig, {{14, value}, {15, 1}});
        rig.Write(0x9000, 14);
        rig.Read(0x9001);
    };
    const auto at = [](int address) -> Select { return [=](CBoardRig& rig, int value) { rig.Write(address, value); }; };

    // The values carry spare high bits where the register has them: 0xFE selects bank 2 at 0xDC00,
    // 0x0F bank 7 and 0x0D bank 5 at 0xF200. In the second group 0 shows bank 1 instead of bank 0.
    // The bank at the start is listed apart, as it often differs from the one that 0 selects.
    const struct {
        std::vector<int> ids;
        Select select;
        int value;
        int bankAtStart, bankOfValue, bankOfZero;
    } cases[] = {
        {{347, 348, 368, 1601}, ct, 3, 1, 3, 0}, {{331, 333, 366, 369}, ct, 2, 0, 2, 1},
        {{410, 415, 417}, portA, 0x0E, 1, 2, 0}, {{420}, at(0xDC00), 0xFE, 0, 2, 0},
        {{342, 363}, at(0xF200), 0x0F, 0, 7, 0}, {{440}, at(0xF200), 0x0D, 1, 5, 0},
    };
    for (const auto& test : cases) {
        for (const int id : test.ids) {
            SCOPED_TRACE(id);
            CBoardRig rig;
            ASSERT_TRUE(rig.StartHalted(id));
            // Bank n lies at 0x10000 + n * 0x4000 in the image, so bank 2 is at 0x18000. The
            // blocks are put there after the start, which would otherwise load over them.
            rig.Poke(0x10000, NumberedBlocks(8, 0x4000, kBank0));
            EXPECT_EQ(BlockAt(rig, 0x4000, 0x4000), kBank0 + test.bankAtStart);
            test.select(rig, test.value);
            EXPECT_EQ(BlockAt(rig, 0x4000, 0x4000), kBank0 + test.bankOfValue);
            // The lower 16 KB stay on bank 0 whichever bank the window shows.
            EXPECT_EQ(BlockAt(rig, 0x0000, 0x4000), kBank0);
            test.select(rig, 0);
            EXPECT_EQ(BlockAt(rig, 0x4000, 0x4000), kBank0 + test.bankOfZero);
        }
    }
}

TEST(FullThrottle, PlaysFromTheStartPageThroughTheEndPage) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(369, {{"B14-103.BIN", AdpcmWave(0x10000)}}));
    // A write to 0xB000 sets the start page and begins to play up to the page in 0xB800. As that
    // end lies before the start, nothing sounds.
    rig.Write(0xB000, 0x12); // the end is still 0
    EXPECT_EQ(PeakOf(Left(rig.Render(0.02))), 0);

    // The end page counts in full: 0x12 through 0x13 are the bytes 0x1200 to 0x13FF, which hold
    // 1,024 samples of four bits. The first level is taken between 0.11 and 0.12 s, just before
    // the end, and the second after 0.14 s, just past it.
    rig.Write(0xB800, 0x13);
    rig.Write(0xB000, 0x12); // 512 bytes take 0.13 s
    rig.Render(0.11);
    EXPECT_GT(RmsOf(Left(rig.Render(0.01))), 100);
    rig.Render(0.02);
    EXPECT_LT(RmsOf(Left(rig.Render(0.01))), 1);

    // 0x0F in this register mutes the left side, so the same sample now leaves it silent.
    rig.Write(0xD000, 0x0F);
    rig.Write(0xB000, 0x12);
    EXPECT_LT(RmsOf(Left(rig.Render(0.02))), 1);
}

// The right side is the divisor, so a caller needs a voice that reaches both speakers.
double LeftOverRight(std::span<const StereoFrame> frames) {
    return RmsOf(Left(frames)) / RmsOf(Right(frames));
}

TEST(Darius, EachFmChipHasItsOwnPan) {
    // The pans fit the register's value plus 16, with 255 as the limit: 0x00 gives 16, 0xC0 gives
    // 208 and 0xFF gives 255. The first chip follows 0xC000 and the second 0xC400.
    for (const auto& [chip, first, second, pan] :
         {std::tuple(0x9000, 0x00, 0xC0, 16), {0xA000, 0x00, 0xC0, 208}, {0x9000, 0xFF, 0x00, 255}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(420));
        rig.Write(0xC000, first);
        rig.Write(0xC400, second);
        Opn(chip)(rig);
        // Left and right share 256 parts. A pan of 16 gives 16 to the left and 240 to the right, a
        // ratio of 1 to 15; the factor turns each expected ratio into 1, so that one tolerance
        // fits all rows.
        EXPECT_NEAR(LeftOverRight(rig.Render(0.02)) * (256 - pan) / pan, 1, 0.05) << pan;
        // The register can't be read back: it gives 0 even after 0xC0 was written.
        EXPECT_EQ(rig.Read(0xC400), 0);
    }
}

TEST(Darius, EachNibbleOfTheSampleVolumeServesOneSide) {
    // Each call uses a rig of its own, so the two runs differ in nothing but the volume. The start
    // is checked with EXPECT because ASSERT returns without a value, which a lambda with a result
    // can't do.
    const auto levelsAt = [](int volume) {
        CBoardRig rig;
        EXPECT_TRUE(rig.StartHalted(420, {{"A96_56.18", AdpcmWave(0x10000)}}));
        rig.Write(0xD000, volume);
        rig.Write(0xD400, 2);
        const std::vector<StereoFrame> frames = rig.Render(0.05);
        return std::pair(RmsOf(Left(frames)), RmsOf(Right(frames)));
    };
    // The test leaves open which nibble serves which side. It asks that 0xF0 silence one side
    // fully and that 0x0F give exactly the same two levels the other way round.
    const auto [left, right] = levelsAt(0xF0);
    EXPECT_GT(std::max(left, right), 100);
    EXPECT_EQ(std::min(left, right), 0);
    EXPECT_EQ(levelsAt(0x0F), std::pair(right, left));
}

TEST(OperationThunderbolt, GainRegistersSteerTheOutputsOfSomeTitles) {
    // Both of the chip's outputs carry the voice, so each speaker gets the sum of its two gains.
    for (const auto& [id, readBack, ratio] : {std::tuple(422, 0xF7, (0xF7 + 0x21) / (0x12 + 0x43 + 0.0)),
                                              {423, 0x70, 0x80 / (0x50 + 0.0)},
                                              {342, 0xF7, 1}}) {
        for (const Voice& voice : {Opn(0xE000), AdpcmB(0xE000, 0x30000)}) {
            SCOPED_TRACE(id);
            CBoardRig rig;
            ASSERT_TRUE(rig.StartHalted(id));
            After({{0xE400, 0x12}, {0xE401, 0xF7}, {0xE402, 0x43}, {0xE403, 0x21}}, voice)(rig);
            EXPECT_EQ(rig.Read(0xE401), readBack);
            EXPECT_NEAR(LeftOverRight(rig.Render(0.02)) / ratio, 1, 0.05);
        }
    }
}

TEST(OperationThunderbolt, EachClassSetsItsOwnLevelsOfFmAndSsg) {
    // The streams' volumes from the title's own: FM 0.35 of it everywhere, the SSG 0.5 of it here and 2.1 elsewhere.
    const auto levelOf = [](int id, const Voice& voice) {
        CBoardRig rig;
        EXPECT_TRUE(rig.StartHalted(id));
        voice(rig);
        // The first 20 ms are thrown away, so that the level is measured on a steady tone.
        rig.Render(0.02);
        return RmsOf(Left(rig.Render(0.05)));
    };
    const Voice quietPsg = [](CBoardRig& rig) { RegisterPair(0xE000).Write(rig, {{0, 0xFE}, {7, 0x3E}, {8, 0x08}}); };
    // One unit is the level measured for title 342 divided by its volume there: 210 and 300 are
    // 0.35 and 0.5 of 600. The other rows follow the same way, as 179 and 1075 are 0.35 and 2.1 of
    // 512, rounded down.
    const double fmUnit = levelOf(342, Opn(0xE000)) / 210;
    const double ssgUnit = levelOf(342, quietPsg) / 300;
    // Both units are divisors below, so a silent reference has to end the test here.
    ASSERT_GT(fmUnit * ssgUnit, 0);
    for (const auto& [id, fm, ssg] : {std::tuple(363, 179, 1075), {440, 215, 1291}}) {
        SCOPED_TRACE(id);
        EXPECT_NEAR(levelOf(id, Opn(0xE000)) / fm / fmUnit, 1, 0.02);
        EXPECT_NEAR(levelOf(id, quietPsg) / ssg / ssgUnit, 1, 0.02);
    }
}

TEST(OperationThunderbolt, SampleRomsLieInTheirSlotsAmidSilence) {
    for (const auto& [id, file, offset] : {std::tuple(390, "c45-05", 0x130000),
                                           {390, "c45-06", 0x30000},
                                           {421, "b31-11", 0x1B0000},
                                           {363, "d24-11.bin", 0x2B0000},
                                           {455, "c28-05.bin", 0x50000},
                                           {455, "c28-06.bin", 0x150000}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{file, {1, 2}}}));
        // Reads one byte more than the file has. The 0x80 after the 1 and 2 is the silence that
        // fills a slot behind its ROM.
        const std::span<const u8> found = rig.Image().Slice(offset, 3);
        EXPECT_THAT(Bytes(found.begin(), found.end()), ElementsAre(1, 2, 0x80)) << file;
    }
}

TEST(WarriorBlade, LongCommandsUseTheSecondPort) {
    // The status, then what the two ports hold.
    for (const auto& [id, code, expected] : {std::tuple(364, 0x123, std::array{1, 0x23, 0x00}),
                                             {526, 0x123, {3, 0x23, 0x01}},
                                             {525, 0x123, {2, 0x00, 0x23}},
                                             {525, 0x0FF, {1, 0xFF, 0x00}}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Deliver(code);
        // The order matters, as reading a port clears its status bit. A braced list is evaluated
        // from left to right, so the status is taken first.
        EXPECT_EQ((std::array{LatchStatus(rig, 0xE200), ReadLatch(rig, 0xE200, 0), ReadLatch(rig, 0xE200, 1)}),
                  expected)
            << id;
    }
}

// Sets up a YM2151 voice from a table in bank 2. The NMI then takes each command's two nibbles from the latch and plays
// them as a key code. Commands 0 and EF end the note.
// clang-format off
const Bytes kNotePlayer = [] {
    // Register 0x1B gets 0x80, which selects bank 2 as in the bank test above. The loop then sends
    // ten bytes, five pairs of register and value, and flips the lowest bit of L to alternate
    // between $9000 and $9001. Ten flips bring HL back to $9000, where the NMI handler expects it.
    Bytes rom = {
        0x31, 0x00, 0x90, //       ld sp,$9000
        0x21, 0x00, 0x90, //       ld hl,$9000
        0x36, 0x1B,       //       ld (hl),$1B
        0x3E, 0x80,       //       ld a,2 << 6
        0x32, 0x01, 0x90, //       ld ($9001),a
        0x11, 0x00, 0x40, //       ld de,$4000
        0x06, 0x0A,       //       ld b,10
        0x1A,             // next: ld a,(de)
        0x77,             //       ld (hl),a
        0x13,             //       inc de
        0x7D, 0xEE, 0x01, //       ld a,l / xor 1
        0x6F,             //       ld l,a
        0x10, 0xF7,       //       djnz next
        0x18, 0xFE,       // idle: jr idle
    };
    // The Z80 enters an NMI at address 0x66.
    rom.resize(0x66);
    // Both jumps to the key write happen with A at 0, for command 0 from the OR and for EF from
    // the subtraction, and that 0 is the key-off value. Other commands go to register $28 as the
    // key code first and arrive there with 8, which turns one operator of channel 0 on. The
    // handler overwrites A and B, which the idle loop doesn't need.
    rom.insert(rom.end(), {
        0xAF,                   //      xor a
        0x32, 0x00, 0xA0,       //      ld ($A000),a
        0x3A, 0x01, 0xA0, 0x47, //      ld a,($A001) / ld b,a
        0x3A, 0x01, 0xA0,       //      ld a,($A001)
        0x07, 0x07, 0x07, 0x07, //      rlca four times
        0xB0, 0x28, 0x0C,       //      or b / jr z,key
        0x47, 0xD6, 0xEF,       //      ld b,a / sub $EF
        0x28, 0x07,             //      jr z,key
        0x36, 0x28,             //      ld (hl),$28
        0x2C, 0x70, 0x2D,       //      inc l / ld (hl),b / dec l
        0x3E, 0x08,             //      ld a,8
        0x36, 0x08,             // key: ld (hl),8
        0x32, 0x01, 0x90,       //      ld ($9001),a
        0xED, 0x45,             //      retn
    });
    // Bank 2 starts at 2 * 0x4000 in the ROM, so the table that the program reads at $4000 has to
    // lie here.
    rom.resize(0x8000);
    rom.insert(rom.end(), {0x20, 0xC7, 0x40, 0x01, 0x60, 0x00, 0x80, 0x1F, 0xE0, 0x0F});
    return rom;
}();
// clang-format on

TEST(RainbowIsland, SoundProgramPlaysEachCommandUntilTheStop) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(331, {{"b22-14", kNotePlayer}}));
    // Setting up the voice must not sound by itself, so the output is silent until the first
    // command.
    EXPECT_EQ(PeakOf(Left(rig.Render(1.1))), 0);

    // Key code 4A is 440 Hz at 3.58 MHz, and this chip has 4.
    for (const auto& [code, hertz] : {std::pair(0x4A, 440.0), {0x5A, 880.0}}) {
        rig.host.SendCommand(code);
        rig.Render(0.05);
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.25))), hertz * 4'000'000 / 3'579'545, 1);
    }
    rig.host.StopSound();
    // Leaves time for the stop to reach the program and for the note to fade before the peak is
    // taken.
    rig.Render(0.1);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.05))), 0);
}

} // namespace
} // namespace vorna::test
