/*
 * Sets DAC values directly or from the handler of the chip's tick events, then checks the sound.
 * The handlers use the number of events so far as their clock, so both the pace of the ticks and
 * the values between them can be heard.
 */
#include "sound/pcm/dac.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

class Dac : public CChipTest<DacChip> {
protected:
    void Fresh(int sampleRate) {
        Build([&]() -> auto& { return host.AddDAC(1, 2, sampleRate); });
    }
};

TEST_F(Dac, ChannelsAddUpOnBothSides) {
    Fresh(-1);
    DAC_WriteUnsigned8(*chip, 0, 0x00);
    DAC_WriteValue(*chip, 1, 28);
    DAC_WriteValue(*chip, 2, 99);
    // Unsigned 0 means -128, so (-128 + 28) * 64 = -6400. Channel 2 does not exist and its 99 is
    // ignored. With channel 0 muted, 28 * 64 = 1792 remains.
    EXPECT_EQ(FrameAfter(0.01), (StereoFrame{-6400, -6400}));
    Mute(0);
    EXPECT_EQ(FrameAfter(0.01), (StereoFrame{1792, 1792}));
    EXPECT_TRUE(chipEvents.empty());

    Fresh(0);
    DAC_WriteValue(*chip, 0, 100);
    EXPECT_EQ(PeakOf(Hear(0.1)), 0);
}

TEST_F(Dac, TicksPaceTheBoardEvenInALongBlock) {
    constexpr double kTicks = 1e6 / (10 + 10);
    Fresh(100'000);
    host.SetTiming(1, 50);
    onChipEvent = [&](int, const ChipEvent&) {
        // Fifty ticks up and fifty down make one wave in 100 ticks, 500 Hz at 50000 ticks a
        // second.
        DAC_WriteValue(*chip, 0, chipEvents.size() % 100 < 50 ? 100 : -100);
        return 0;
    };
    EXPECT_NEAR(PitchOf(Right(RenderFrames(44'100, 44'100))), kTicks / 100, 0.5);
    EXPECT_EQ(chipEvents[0].code, CHIP_EVENT_DAC_TICK);
}

TEST_F(Dac, ARisingSignalNeverFallsBackAtABlock) {
    for (const int sampleRate : {25, 1000}) { // with and without blocks that have no tick
        Fresh(sampleRate);
        onChipEvent = [&](int, const ChipEvent&) {
            DAC_WriteValue(*chip, 0, chipEvents.size());
            return 0;
        };
        const Samples ramp = Hear(0.25);
        EXPECT_TRUE(std::ranges::is_sorted(ramp)) << sampleRate << " Hz";
        // The value grows by one per tick, so more than 20 steps for each tick can only come from
        // values in between.
        EXPECT_GT(Steps(ramp).size(), 20 * chipEvents.size()) << "values are joined by lines";
    }
}

} // namespace
} // namespace vorna::test
