/*
 * Checks a sample player with three formats, 8-bit, 16-bit and DPCM, each of which ends at a mark
 * of its own. Play builds a new chip with the ROM, sets channel 0 up and keys it on, and the tests
 * then compare steps, pitch and levels. Register 0x22C shows whether the channel is still keyed,
 * which is how the tests tell a voice that has ended from one that is merely quiet.
 */
#include "sound/pcm/k054539.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

constexpr int k8Bit = 0x00;
constexpr int k16Bit = 0x04;
constexpr int kDpcm = 0x08;
constexpr int kReverse = 0x20;

class K054539 : public CChipTest<K054539Chip> {
protected:
    // Keys channel 0 on after the writes: at full volume, all in the first sample, without interpolation.
    void Play(int type, int pitch, Writes writes = {}) {
        Build([&]() -> auto& { return host.AddK054539(1, 48'000, std::array{SampleRom(rom)}); });
        host.SetFilterEnable(false);
        // A pitch of 0x10000 is one sample per tick of the 48 kHz clock. These defaults come
        // before the caller's writes, which can therefore replace them.
        Write({{0x22F, 1}, {0x200, type}, {0, pitch}, {1, pitch >> 8}, {2, pitch >> 16}, {3, 0}, {5, 15}});
        Write(writes);
        // The key comes last, so that the voice starts with the caller's address and loop.
        Write({{0x214, 1}});
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes)
            K054539_Write(*chip, reg, value);
    }
};

TEST_F(K054539, HalfPitchPlaysAtHalfTheClock) {
    rom = SquareBytes(0x10000, 64, 0x33, 0xDD);
    // Half pitch is 24,000 samples a second, at one byte each for 8 bits, two for 16 bits and half
    // a byte for DPCM.
    for (const auto& [type, bytesPerSecond] : Writes{{k8Bit, 24'000}, {k16Bit, 48'000}, {kDpcm, 12'000}}) {
        Play(type, 0x8000);
        EXPECT_NEAR(PitchOf(Hear(0.5)) * 64, bytesPerSecond, 10) << "type " << type;
    }
}

TEST_F(K054539, EachFormatEndsOrLoopsAtItsMark) {
    const struct {
        // The marks in the ROMs are the byte 0x80, the word 0x8000 with its low byte first, and
        // the DPCM byte 0x88. In DPCM the low nibble plays first: 0x84 gives 4, then 8.
        int type, start, loop;
        Bytes rom;
        Samples once, looped;
    } cases[] = {
        {k8Bit, 0, 1, {8, 16, 0xF8, 0x80}, {255, 510, -255, 0}, {255, 510, -255, 510, -255}},
        {k8Bit | kReverse, 2, 2, {0x80, 16, 8}, {255, 510, 0}, {255, 510, 255, 510}},
        {k16Bit, 0, 0, {0x00, 0x04, 0x00, 0xF8, 0x00, 0x80}, {178, -356, 0}, {178, -356, 178, -356}},
        {kDpcm, 0, 0, {0x84, 0x88}, {0, 458, -1403, 0}, {0, 458, -1403, -916}}, // 16, -49, -32
    };
    for (const auto& row : cases) {
        rom = row.rom;
        // The 0xC0 in the top byte of the address must not move the start.
        Play(row.type, 0x2000, {{0x0C, row.start}, {0x0E, 0xC0}});
        EXPECT_EQ(Steps(Hear(0.01)), row.once);
        EXPECT_EQ(K054539_Read(*chip, 0x22C), 0);

        Play(row.type, 0x2000, {{0x0C, row.start}, {0x08, row.loop}, {0x201, 1}});
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(row.looped));
        EXPECT_EQ(K054539_Read(*chip, 0x22C), 1);
        Write({{0x215, 1}});
        EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    }
}

TEST_F(K054539, NoStepPassesTheMarkOrTheEndOfTheRom) {
    for (int length = 20; length < 30; ++length) {
        rom = Bytes(100, 127);
        std::fill_n(rom.begin(), length, 8);
        rom[length] = 0x80;
        // Seven samples pass in a tick, and the ten lengths shift the mark through every place in
        // such a step.
        Play(k8Bit, 0x70000);
        EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(255, 0)) << length << " bytes";
    }
    // Eleven bytes hold no mark and no whole number of words. The end of the ROM must stop the
    // voice although its loop is on.
    rom = Bytes(11, 0x11);
    for (const int type : {k8Bit, k16Bit, kDpcm, kDpcm | kReverse}) {
        Play(type, 0x10000, {{0x201, 1}});
        Render(0.01);
        EXPECT_EQ(K054539_Read(*chip, 0x22C), 0) << "type " << type;
    }
}

TEST_F(K054539, InterpolatesAcrossTheWholeRange) {
    rom = {0x01, 0x80, 0xFF, 0x7F, 0x00, 0x80};
    // A sample lasts 64 ticks, or about 59 frames. Skipping 118 frames leaves the slide from
    // -32767 to 32767, whose difference of 65534 does not fit in 16 bits.
    Play(k16Bit, 0x400);
    host.SetFilterEnable(true);
    RenderFrames(118);
    const Samples rise = Right(RenderFrames(58));
    EXPECT_TRUE(std::ranges::is_sorted(rise));
    EXPECT_EQ(Steps(rise).size(), rise.size());
    EXPECT_GT(rise.back() - rise.front(), 10'000);
}

TEST_F(K054539, VolumePanAndEnable) {
    rom = Bytes(10'000, 64);
    Play(k8Bit, 0x8000, {{3, 32}, {5, 0x10}}); // 18 dB down
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{.left = 8 * 32, .right = 0}));
    Write({{3, 0}, {5, 8}});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{.left = 8 * 173, .right = 8 * 185}));
    Write({{3, 0x3F}});
    EXPECT_EQ(FrameAfter(0.001), StereoFrame{});

    Write({{3, 0}, {0x22F, 0}});
    // Half a second would use up 12,000 bytes, more than the ROM has, so a voice that ran on
    // unheard would be over by now.
    EXPECT_EQ(PeakOf(Hear(0.5)), 0);
    Write({{0x22F, 1}});
    EXPECT_NE(FrameAfter(0.001), StereoFrame{}) << "the channel has waited";
    Mute(0);
    EXPECT_EQ(FrameAfter(0.001), StereoFrame{});
}

} // namespace
} // namespace vorna::test
