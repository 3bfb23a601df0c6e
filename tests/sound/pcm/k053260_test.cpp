/*
 * Drives a sample player through its registers and checks both the sound and the values read back.
 * Every build starts from a new chip, so no position or key is left over from the case before. A
 * voice needs its pitch, length and start before register 0x28 keys it on, which is why that write
 * comes last; register 0x29 then tells whether it still plays.
 */
#include "sound/pcm/k053260.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class K053260 : public CChipTest<K053260Chip> {
protected:
    // Channel 0 is set to multiply its samples by 8, in each side.
    void Fresh(Writes writes) {
        Build([&]() -> auto& { return host.AddK053260(1, 31'400, rom); });
        Write({{0x0F, 16}});
        Write(writes);
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes)
            K053260_Write(*chip, reg, value);
    }
};

TEST_F(K053260, RateIsThatOfATenBitCounter) {
    for (const bool dpcm : {false, true}) {
        rom = SquareBytes(0x10000, 64, 0x33, 0xDD);
        // Of the pitch 0xF00 the ten bits keep 0x300, and 0x400 - 0x300 is the 256 of the expected
        // rate.
        Fresh({{0x08, 0x00}, {0x09, 0x0F}, {0x0B, 0xFF}, {0x2A, dpcm << 4}, {0x28, 1}});
        // The tuned clock stands for the 3.58 MHz of the boards.
        EXPECT_NEAR(PitchOf(Hear(0.5)) * 64 / (3'579'545 / 256.0), 1, 0.006);
    }
}

TEST_F(K053260, PlaysForwardsBackwardsAndInLoops) {
    rom.resize(0x10100);
    rom.insert(rom.end(), {1, 2, 3, 0xFC, 5});
    const struct {
        // Bit 4 of the keys turns channel 0 round. In the modes, bit 0 is its loop and bit 4 its
        // DPCM.
        int keys, modes;
        Samples steps;
    } cases[] = {
        {0x01, 0x00, {24, -32, 0}},
        {0x11, 0x00, {24, 16, 0}},
        {0x01, 0x01, {24, -32, 24, -32}},
        {0x01, 0x10, {0, 8 * 9, 8 * 8, 8 * -9, 8 * -10, 0}}, // nibbles 3, 0, C and F
    };
    for (const auto& row : cases) {
        // The start is 0x10102, the byte 3. Forwards 0xFC follows, or -4 times 8; backwards it is
        // the 2.
        Fresh({{0x0A, 2}, {0x0C, 2}, {0x0D, 1}, {0x0E, 1}, {0x2A, row.modes}, {0x28, row.keys}});
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(row.steps));
        EXPECT_EQ(K053260_Read(*chip, 0x29), row.modes & 1);
        EXPECT_EQ(K053260_Read(*chip, 0x28), row.modes == 0x10 ? 0 : row.keys) << "only DPCM releases its key";
    }
}

TEST_F(K053260, LoopShorterThanTheStepStaysInItsSample) {
    rom = Bytes(1000, 100);
    std::fill_n(rom.begin(), 3, 1);
    for (const int length : {0, 3}) {
        // At this pitch a frame passes about eighty bytes, so a loop of three is crossed many
        // times in one step. Leaving it would bring in the 100s.
        Fresh({{0x08, 0xFF}, {0x09, 3}, {0x0A, length}, {0x2A, 1}, {0x28, 1}});
        EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(8));
    }
}

TEST_F(K053260, PansAddsAndClips) {
    rom = Bytes(1000, 127);
    Fresh({{0x0B, 1}, {0x2C, 0x3B}, {0x28, 1}});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{.left = 127 * 10, .right = 127 * 6}));

    Write({{0x2C, 0}, {0x2D, 0}, {0x0F, 0xFF}, {0x13, 1}, {0x17, 0x80}, {0x23, 1}, {0x27, 0x80}, {0x28, 0x0B}});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{.left = 32767, .right = 0}));
    Mute(3);
    // Two voices make 32512, which still fits. A third at that level would pass 32767, hence the
    // clipped value above.
    EXPECT_EQ(FrameAfter(0.001).left, 2 * 127 * 128);
}

TEST_F(K053260, BeyondTheRomIsSilenceUntilTheEnd) {
    rom = {1, 2};
    // Running backwards from byte 1, the voice leaves the ROM after two bytes but still counts all
    // 100. At about 3,496 bytes a second that takes 29 ms, between the two looks at register 0x29.
    Fresh({{0x0A, 100}, {0x0C, 1}, {0x28, 0x11}});
    EXPECT_THAT(Steps(Hear(0.02)), ElementsAre(16, 8, 0));
    EXPECT_EQ(K053260_Read(*chip, 0x29), 1);
    Render(0.02);
    EXPECT_EQ(K053260_Read(*chip, 0x29), 0);
}

TEST_F(K053260, CpuReadsTheRom) {
    rom = {1, 2, 0xFD};
    Fresh({{0x0C, 1}});
    const auto read = [&] { return K053260_Read(*chip, 0x2E); };
    EXPECT_THAT((std::array{read(), read(), read()}), ElementsAre(2, -3, 0));
    Write({{0x2F, 5}});
    EXPECT_EQ(read(), 0);
    Write({{0x2F, 0}});
    EXPECT_EQ(read(), 2);
}

} // namespace
} // namespace vorna::test
