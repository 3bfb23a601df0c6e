/*
 * Checks a square wave with a settable period and volume: its pitch, its peak of 64 times the
 * volume, and silence at period 0 or when muted.
 */
#include "sound/psg/tone.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using Tone = CChipTest<ToneChip>;

TEST_F(Tone, IsTheClockOverSixteenPeriods) {
    Build([&]() -> auto& { return host.AddTone(1, 125'000, "??"); });
    TONE_SetVolume(*chip, 0xFF);
    for (const int period : {1, 18, 255}) {
        TONE_SetPeriod(*chip, period);
        const Samples tone = Hear(0.5);
        EXPECT_NEAR(PitchOf(tone), 125'000 / (16.0 * period), 1) << "period " << period;
        EXPECT_EQ(PeakOf(tone), 16320);
    }
    TONE_SetPeriod(*chip, 0);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    // Restores a period that can be heard, so that the silence below comes from the mute alone.
    TONE_SetPeriod(*chip, 18);
    Mute(0);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

} // namespace
} // namespace vorna::test
