/*
 * Checks the two ADPCM parts of the YM2610 and YM2610B: pace, decoding, levels, end flags and the
 * limits of the ROM. A test changes `rom` before Fresh, which hands it to the chips. StartA and
 * StartB then write addresses and levels and key the channel last. Results are read from the end
 * flags, the mixed output or the ADPCM stream itself, and all three ways of rendering advance the
 * same chip.
 */
#include "sound/fm/fm_rig.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

class OpnbAdpcm : public CFmRig {
protected:
    // Pages 1 and 2 hold a wave of eight nibbles.
    OpnbAdpcm() {
        rom.resize(0x300);
        for (std::size_t i = 0x100; i < rom.size(); ++i)
            rom[i] = i & 2 ? 0xCB : 0x43;
    }

    // Pages are 256 bytes and the end page is played too: from 1 to 1 is 512 nibbles, which at
    // 8,000,000 / 432 a second last 27.6 ms.
    void StartA(int channel, int startPage, int endPage) {
        Write(
            {{0x101, 0x3F}, {0x108 + channel, 0xDF}, {0x110 + channel, startPage}, {0x118 + channel, startPage >> 8}});
        Write({{0x120 + channel, endPage}, {0x128 + channel, endPage >> 8}, {0x100, 1 << channel}});
    }

    // 13889 nibbles a second.
    void StartB(int startPage, int endPage, int control = 0x80) {
        // Delta-N 0x4000 is a quarter of 0x10000, so nibbles come at a quarter of 8,000,000 / 144.
        // One page lasts 36.8 ms.
        Write({{0x12, startPage}, {0x13, startPage >> 8}, {0x14, endPage}, {0x15, endPage >> 8}});
        Write({{0x19, 0x00}, {0x1A, 0x40}, {0x1B, 0x40}, {0x10, control}});
    }

    int EndFlags() const { return static_cast<CFmOPNB*>(chip)->ReadAdpcmStatus(); }

    // 0 when there is none within a tenth of a second.
    double MillisecondsToEndFlag() {
        // Going frame by frame resolves 0.023 ms. A flag left over from before would end the wait
        // after the first frame, so callers clear it or start afresh.
        for (int frames = 1; frames < 4410; ++frames) {
            chip->Update(1);
            if (EndFlags())
                return frames / 44.1;
        }
        return 0;
    }

    // Takes the samples before the host mixes them, so they can be compared exactly.
    Samples AdpcmStream(int frames) {
        chip->Update(frames);
        const auto& buffer = slot->Stream(1, CFmOPNB::kAdpcmLeft).buffer;
        return {buffer.begin(), buffer.begin() + frames};
    }
};

TEST_F(OpnbAdpcm, EachChannelOfAPlaysAtItsRateAndSetsItsFlag) {
    for (int channel = 0; channel < 6; ++channel) {
        Fresh(kYM2610);
        StartA(channel, 1, 1);
        EXPECT_NEAR(MillisecondsToEndFlag(), 27.6, 0.1);
        EXPECT_EQ(EndFlags(), 1 << channel);

        StartA(channel, 1, 2);
        Solo(~(0x10 << channel));
        EXPECT_EQ(PeakOf(Listen(0.01)), 0);
        Solo(0x10 << channel);
        EXPECT_NEAR(PitchOf(Listen(0.03)), 8e6 / 432 / 8, 5);
        // Two pages last 55 ms and the listening ends at 50, so the silence comes from the stop
        // and not from the end of the sample.
        Write({{0x100, 0x80 | 1 << channel}});
        EXPECT_EQ(PeakOf(Listen(0.01)), 0);
    }
}

TEST_F(OpnbAdpcm, ADecodesAndAttenuates) {
    rom = {0x70, 0xC5, 0x7F};
    Fresh(kYM2610B);
    StartA(0, 0, 0);
    Samples wave = AdpcmStream(14);
    // A nibble lasts 44,100 / 18,519 = 2.4 frames, so the 14 frames hold all six with repeats,
    // which are dropped here.
    wave.erase(std::unique(wave.begin(), wave.end()), wave.end());
    // The step sizes are 16, 37, 34, 41, 66 and 157; a unit of the signal is just under 16.
    EXPECT_THAT(wave, ElementsAre(30 * 16 - 1, 34 * 16 - 1, -4 * 16, 52 * 16 - 1, 175 * 16 - 1, -119 * 16));

    for (const auto& [reg, value] : {std::pair{0x101, 0x37}, {0x108, 0xD7}}) {
        StartA(0, 0, 0);
        // StartA writes both level registers, so the change must follow it. Either value is 8
        // steps of 0.75 dB lower, 6 dB or half.
        Write({{reg, value}});
        EXPECT_NEAR(AdpcmStream(1)[0], 30 * 16 / 2, 1);
    }

    StartA(0, 0, 0);
    slot->Stream(1, CFmOPNB::kFmLeft).volume = 2 * kUnity;
    Write({{0x108, 0x9F}});
    EXPECT_THAT(RenderFrames(1), ElementsAre(StereoFrame{0, 4 * (30 * 16 - 1)}));
}

TEST_F(OpnbAdpcm, BPlaysAtDeltaNAndRepeats) {
    Fresh(kYM2610);
    StartB(1, 1);
    EXPECT_NEAR(MillisecondsToEndFlag(), 36.8, 0.1);
    EXPECT_EQ(EndFlags(), 0x80);

    // Writing a 1 clears the flag and masks it, and the 0 lets it be set again.
    Write({{0x1C, 0x80}, {0x1C, 0x00}});
    StartB(1, 2, 0x90);
    // Two pages would end after 74 ms, so a wait of 100 ms without a flag shows that the sample
    // repeats.
    EXPECT_EQ(MillisecondsToEndFlag(), 0);
    Solo(1 << 10);
    EXPECT_NEAR(PitchOf(Listen(0.03)), 8e6 / 144 / 4 / 8, 5);
    Solo(~(1 << 10));
    EXPECT_EQ(PeakOf(Listen(0.01)), 0);
    // Opens the mask again, so that only the reset can account for the silence.
    Solo(kAllChannels);
    Write({{0x10, 0x01}});
    EXPECT_EQ(PeakOf(Listen(0.01)), 0);
}

TEST_F(OpnbAdpcm, BDrawsLinesBetweenTheMeansOfItsSamples) {
    rom = {0x77, 0xF0};
    Fresh(kYM2610);
    StartB(0, 0);
    // The second start makes the sample begin anew at the new pace.
    Write({{0x1A, 0x04}, {0x1B, 0x80}, {0x10, 0x80}}); // 50.8 frames a nibble, at half of the full level
    // The line passes (0 + 238) / 2 = 119 after one nibble, (238 + 806) / 2 = 522 after two and
    // (806 - 551) / 2 = 128 after three.
    const Samples wave = AdpcmStream(152);

    // The samples are 238, 806 and -551.
    for (const auto& [frame, level] : {std::pair{50, 119}, {75, 320}, {101, 522}, {151, 128}})
        EXPECT_NEAR(wave[frame], level / 2, 5) << "frame " << frame;
}

TEST_F(OpnbAdpcm, BHoldsWithoutAPaceAndStopsAtFullScaleWhenSlowed) {
    std::ranges::fill(rom, 0x77);
    Fresh(kYM2610);
    StartB(0, 2);
    const int level = AdpcmStream(20).back();
    // Delta-N is now 0: the decoder stands still and its output stays, while the level register
    // below still acts at once.
    Write({{0x1A, 0x00}});
    EXPECT_THAT(AdpcmStream(100), Each(level));
    Write({{0x1B, 0x20}});
    EXPECT_NEAR(AdpcmStream(1)[0], level / 2, 1);

    // The smallest pace there is. A ramp that wrapped at full scale would turn negative and no
    // longer be sorted.
    Write({{0x19, 0x01}});
    const Samples ramp = AdpcmStream(1000);
    EXPECT_TRUE(std::ranges::is_sorted(ramp));
    EXPECT_EQ(ramp.back(), 32'767);
}

TEST_F(OpnbAdpcm, ChannelsKeyedBeforeTheirEndIsWrittenEndAtOnce) {
    for (const bool adpcmB : {false, true}) {
        // Leaves out the end address, which StartA and StartB would write.
        const auto key = [&] {
            if (adpcmB)
                Write({{0x19, 0x00}, {0x1A, 0x40}, {0x1B, 0x40}, {0x10, 0x80}});
            else
                Write({{0x101, 0x3F}, {0x108, 0xDF}, {0x100, 0x01}});
        };
        Fresh(kYM2610);
        key();
        EXPECT_THAT(MillisecondsToEndFlag(), AllOf(Gt(0), Lt(0.2))) << "ADPCM-B " << adpcmB;

        // A written end address of 0 is the end of page 0.
        Write({{0x1C, 0xFF}, {0x1C, 0x00}, {0x120, 0}, {0x14, 0}});
        key();
        EXPECT_NEAR(MillisecondsToEndFlag(), adpcmB ? 36.8 : 27.6, 0.1) << "ADPCM-B " << adpcmB;
    }
}

TEST_F(OpnbAdpcm, MaskedFlagsStayClear) {
    Fresh(kYM2610, {{0x1C, 0x81}});
    StartA(0, 1, 1);
    StartA(1, 1, 1);
    StartB(1, 1);
    // All three samples finish within the 50 ms, but 0x81 masks channel 0 of A and B.
    Listen(0.05);
    EXPECT_EQ(EndFlags(), 0x02);
}

TEST_F(OpnbAdpcm, SamplesStayInsideTheRom) {
    // Page 2 is the ROM's last and page 3 lies just behind it. 0x102 would look like page 2 if the
    // high byte were lost.
    for (const int startPage : {2, 3, 0x102}) {
        const bool inside = startPage == 2;
        Fresh(kYM2610);
        StartA(0, startPage, 0xFFFF);
        // The end page is far outside, so the sample stops with the ROM after one page. For a
        // start outside, the tolerance admits either no flag or one raised at once.
        EXPECT_NEAR(MillisecondsToEndFlag(), inside ? 27.6 : 0, 0.1);
        Fresh(kYM2610);
        // Although repeat is on, running out of ROM raises the flag.
        StartB(startPage, 0xFFFF, 0x90);
        EXPECT_NEAR(MillisecondsToEndFlag(), inside ? 36.9 : 0, 0.1);
    }
}

} // namespace
} // namespace vorna::test
