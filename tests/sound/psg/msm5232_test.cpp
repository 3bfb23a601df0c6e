/*
 * Checks an organ-like generator with eight channels in two groups: pitch, attack and decay, noise
 * and output levels. Registers 0 to 7 hold the keys, and those above them the envelope and
 * footages of each group, which Fresh writes first so that a key starts with them in place. Time
 * runs on through every render, so the moments in a test add up.
 */
#include "sound/psg/msm5232.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

// Bit 7 presses the key, and the rest is the note in semitones.
constexpr int kConcertA = 0x80 + 48;

class Msm5232 : public CChipTest<MSM5232Chip> {
protected:
    void Fresh(Writes writes) {
        rom = SquareBytes(0x10000, 0x10000, 0xFF, 0x01);
        Build([&]() -> auto& { return host.AddMSM5232(1, 1'789'772, rom, 16); });
        for (const auto& [reg, value] : writes)
            MSM5232_Write(*chip, reg, value);
    }

    int PeakAfter(double seconds) {
        // Looking takes 1 ms more, so two calls with 0.094 s end at 190 ms, just when the attack
        // of the envelope test is over.
        Render(seconds);
        return PeakOf(Hear(0.001));
    }
};

TEST_F(Msm5232, NotesAreSemitonesAndFootagesOctaves) {
    const std::tuple<int, int, double> cases[] = {
        {kConcertA, 1, 440}, {kConcertA + 3, 1, 523.25}, {kConcertA, 2, 880}, {0x80, 8, 220}, {0xCF, 1, 2637}};
    // Note 0 is 48 semitones below 440 Hz, at 27.5 Hz, and footage 8 raises it three octaves to
    // 220 Hz.
    for (const auto& [key, footage, hertz] : cases) {
        Fresh({{11, 15}, {13, footage}, {7, key}});
        Render(0.02);
        EXPECT_NEAR(PitchOf(Hear(0.3)), hertz, 0.5);
    }
}

TEST_F(Msm5232, AttackIsLinearAndDecayFallsFortyEightDecibels) {
    Fresh({{8, 10}, {10, 3}, {12, 1}, {0, kConcertA}}); // 190 ms up and 800 ms down
    const int halfway = PeakAfter(0.094);
    const int top = PeakAfter(0.094);
    EXPECT_NEAR(top, 32 * 254 / 8, 10);
    EXPECT_NEAR(halfway, top / 2, 10);
    // 48 dB in 800 ms are 12 dB in 200 ms, which leaves a quarter.
    EXPECT_NEAR(PeakAfter(0.2), top / 4, 10);

    MSM5232_Write(*chip, 0, kConcertA);
    EXPECT_NEAR(PeakAfter(0), top / 4, 15) << "a new key starts from what can be heard";
    EXPECT_NEAR(SecondsOfSound(Hear(1.2)), 0.75 * 0.19 + 0.8, 0.11);
}

TEST_F(Msm5232, KeyOffReleasesAToneButNotNoise) {
    Fresh({{10, 15}, {12, 15}, {0, kConcertA}, {1, 0xD8}});
    Render(0.02);
    MSM5232_Write(*chip, 0, 0);
    MSM5232_Write(*chip, 1, 0);
    // Silences the stream of the noise, so that the release of the tone can be timed alone.
    host.SetStreamMute(2, true);
    EXPECT_NEAR(SecondsOfSound(Hear(0.2)), 0.045, 0.006);

    host.SetStreamMute(2, false);
    EXPECT_GT(RmsOf(Hear(0.1)), 500);
    Mute(1);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

TEST_F(Msm5232, OutputLevelGlides) {
    Fresh({{10, 15}, {12, 1}, {0, kConcertA}});
    const int full = PeakAfter(0.02);
    // This sets the other group, so channel 0 must keep its level.
    MSM5232_SetOutputLevels(*chip, 1, 0x00);
    EXPECT_NEAR(PeakAfter(0.005), full, 30);
    // The level glides to 56 / 255 of full: about half after 16 ms, and at its goal by the second
    // look.
    MSM5232_SetOutputLevels(*chip, 0, 0x0F);
    EXPECT_NEAR(PeakAfter(0.015), full / 2, 30);
    EXPECT_NEAR(PeakAfter(0.015), full * 56 / 255, 10);
}

} // namespace
} // namespace vorna::test
