/*
 * Checks a sound generator with three tones, a noise, an envelope and two ports. Fresh starts a
 * new host and writes the registers in the order given, and Play also renders and keeps the left
 * side. The tests compare pitches, levels in decibels and the shape of the envelope over time.
 * With 0x3F in register 7, tone and noise are both off and a channel holds its level steadily,
 * which lets a test see the volume or the envelope by itself.
 */
#include "sound/psg/ay8910.h"

#include "support/host_rig.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

constexpr int kClock = 1'789'772;

class Ay8910 : public testing::Test, public CHostRig {
protected:
    using Writes = std::initializer_list<std::pair<int, int>>;

    void Fresh(Writes writes, int clock = kClock) {
        // The chip belongs to the host, so the pointer is taken anew at each start and the old one
        // must not be used again.
        Start([&](CBoardHost&) { chip = &host.AddAY8910(1, clock)[0]; });
        for (const auto& [reg, value] : writes)
            AY8910_WriteReg(*chip, reg, value);
    }

    Samples Play(Writes writes, double seconds = 0.5) {
        Fresh(writes);
        return Left(Render(seconds));
    }

    AY8910Chip* chip = nullptr;
};

TEST_F(Ay8910, ToneIsTheClockOverSixteenPeriods) {
    for (const int channel : {0, 1, 2}) {
        for (const int period : {64, 254, 1000, 4095}) {
            // A clear bit in register 7 turns a tone on, so the mask leaves only this channel's.
            // Period 254, for example, gives 440.4 Hz.
            const Samples tone = Play(
                {{2 * channel, period}, {2 * channel + 1, period >> 8}, {7, 0x3F ^ 1 << channel}, {8 + channel, 15}});
            EXPECT_NEAR(PitchOf(tone), kClock / (16.0 * period), 0.5) << "period " << period;
        }
    }
}

TEST_F(Ay8910, AmplitudeStepsAreTwoDecibels) {
    const Samples loudest = Play({{0, 0xFE}, {7, 0x3E}, {8, 15}});
    // A third of 32767, so that three channels at full level still fit.
    EXPECT_EQ(PeakOf(loudest), 10922);
    for (const int amplitude : {14, 8, 1})
        EXPECT_NEAR(DecibelsOver(Play({{0, 0xFE}, {7, 0x3E}, {8, amplitude}}), loudest), 2 * (amplitude - 15), 0.1);

    Fresh({});
    AY8910_SetGain(*chip, -40);
    AY8910_WriteReg(*chip, 7, 0x3F);
    AY8910_WriteReg(*chip, 8, 15);
    // 4348 is 8 dB below 10922: a gain of -40 counts in fifths of a decibel.
    EXPECT_EQ(PeakOf(Left(Render(0.01))), 4348);
}

TEST_F(Ay8910, EnvelopeShapesAreThoseOfTheDataSheet) {
    // Three ramps of each shape: falling, rising, held low or held high.
    const char* const shapes[] = {"\\__",   "\\__", "\\__",  "\\__", "/__", "/__", "/__",  "/__",
                                  "\\\\\\", "\\__", "\\/\\", "\\^^", "///", "/^^", "/\\/", "/__"};
    constexpr int kPeriod = 200;
    // Frames in one ramp, which lasts 256 periods of the clock: about 1,262 here, so three of them
    // fit in the 0.1 s played.
    constexpr double kRamp = 44'100 * 256.0 * kPeriod / kClock;

    for (int shape = 0; shape < 16; ++shape) {
        const Samples level = Play({{7, 0x3F}, {8, 0x10}, {11, kPeriod}, {13, shape}}, 0.1);
        std::string seen;
        for (const double start : {0.0, kRamp, 2 * kRamp}) {
            // Looking at a tenth and at nine tenths of the ramp keeps clear of the jumps at its
            // ends.
            const int early = level[start + 0.1 * kRamp];
            const int late = level[start + 0.9 * kRamp];
            seen += early > late ? '\\' : early < late ? '/' : late ? '^' : '_';
        }
        EXPECT_EQ(seen, shapes[shape]) << "shape " << shape;
    }
}

TEST_F(Ay8910, SlowestEnvelopeAtALowClockKeepsItsPace) {
    Fresh({{7, 0x3F}, {8, 0x10}, {11, 0xFF}, {12, 0xFF}, {13, 0}}, 500'000); // a step takes 1.05 s
    const Samples level = Left(Render(1.1));
    EXPECT_EQ(level[44'100], 10922);
    // The second step is 1 dB below the first.
    EXPECT_EQ(level.back(), 9734);
}

TEST_F(Ay8910, NoiseChangesAtHalfOfItsShifts) {
    const double shiftsPerSecond = kClock / (8.0 * 31);
    // A shift changes the output half of the time, and half of the changes are rises, so the pitch
    // is a quarter of the shift rate.
    EXPECT_NEAR(PitchOf(Play({{6, 31}, {7, 0x37}, {8, 15}}, 2)), shiftsPerSecond / 4, shiftsPerSecond / 40);
}

TEST_F(Ay8910, MutingLeavesTheOtherChannels) {
    Fresh({{0, 0xFE}, {2, 0x7F}, {7, 0x3C}, {8, 15}, {9, 15}});
    host.SetChipChannelMask(0, 0, 1);
    EXPECT_NEAR(PitchOf(Left(Render(0.5))), 880.8, 0.5);
}

TEST_F(Ay8910, PortsBelongToTheBoard) {
    Fresh({{1, 0xFF}, {15, 0x5A}});
    ASSERT_EQ(chipEvents.size(), 1U);
    EXPECT_EQ(std::tuple(chipEvents[0].direction, chipEvents[0].port, chipEvents[0].value),
              std::tuple(PORT_WRITE, int{PORT_B}, 0x5A));

    onChipEvent = [](int, const ChipEvent& event) { return event.direction == PORT_READ ? 0xA0 + event.port : 0; };
    // Register 1 keeps four bits of the 0xFF written to it, the ports ask the board, and a number
    // past the last register reads as 0.
    for (const auto& [reg, value] : {std::pair{1, 0x0F}, {14, 0xA0}, {15, 0xA1}, {16, 0}}) {
        AY8910_SelectReg(*chip, reg);
        EXPECT_EQ(AY8910_ReadData(*chip), value) << "register " << reg;
    }
}

} // namespace
} // namespace vorna::test
