/*
 * Checks a generator with three tones and a noise, all written through a single port. A byte with
 * its top bit set picks a register and gives its low four bits; a byte without it adds the upper
 * bits of a tone's period. The order of the bytes therefore matters, and Play sends them one by
 * one to a new chip before it renders.
 */
#include "sound/psg/sn76496.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

constexpr int kClock = 3'579'545;

class Sn76496 : public CChipTest<SN76496Chip> {
protected:
    void Write(const Bytes& bytes) {
        for (const int byte : bytes)
            SN76496_Write(*chip, byte);
    }

    Samples Play(const Bytes& bytes, double seconds = 0.5) {
        Build([&]() -> auto& { return host.AddSN76496(1, kClock); });
        Write(bytes);
        return Hear(seconds);
    }
};

TEST_F(Sn76496, PitchesAreThoseOfTheDataSheet) {
    // 0x8E and 0x0F make the period 0x0FE, or 254, and 3,579,545 / (32 * 254) is 440.4 Hz. In the
    // third case 0xC8 replaces only the low bits of 0x040, which gives 0x048.
    const std::pair<Bytes, double> cases[] = {
        {{0x8E, 0x0F, 0x90}, 440.4},
        {{0xAF, 0x3F, 0xB0}, kClock / (32.0 * 1023)},
        {{0xC0, 0x04, 0xC8, 0xD0}, kClock / (32.0 * 0x48)}, // a latch keeps the high bits
        {{0x8E, 0x0F, 0x90, 0x01}, 440.4},                  // an attenuation takes no data byte
    };
    for (const auto& [bytes, hertz] : cases)
        EXPECT_NEAR(PitchOf(Play(bytes)), hertz, 0.5);

    // The period stays at 254, so half the clock gives half the pitch.
    SN76496_SetClock(*chip, kClock / 2);
    Write({0x8E});
    EXPECT_NEAR(PitchOf(Hear(0.5)), 220.2, 0.5);
}

TEST_F(Sn76496, AttenuationStepsAreTwoDecibels) {
    const Samples loudest = Play({0x8E, 0x0F, 0x90});
    EXPECT_EQ(PeakOf(loudest), 10922);
    EXPECT_NEAR(DecibelsOver(Play({0x8E, 0x0F, 0x91}), loudest), -2, 0.05);
    EXPECT_NEAR(DecibelsOver(Play({0x8E, 0x0F, 0x9E}), loudest), -28, 0.05);
    // The last attenuation is silence, not one more step to -30 dB.
    EXPECT_EQ(PeakOf(Play({0x8E, 0x0F, 0x9F})), 0);
}

TEST_F(Sn76496, NoiseShiftsAtItsOwnRateOrAtThatOfToneTwo) {
    // Periodic noise goes round a pattern of fifteen bits, which rises four times. White noise rises in one of four.
    EXPECT_NEAR(PitchOf(Play({0xE0, 0xF0})), kClock / 512.0 * 4 / 15, 3);
    EXPECT_NEAR(PitchOf(Play({0xE2, 0xF0})), kClock / 2048.0 * 4 / 15, 3);
    EXPECT_NEAR(PitchOf(Play({0xE3, 0xF0, 0xC0, 0x08})), kClock / (32.0 * 128) * 4 / 15, 3);
    EXPECT_NEAR(PitchOf(Play({0xE4, 0xF0}, 2)), kClock / 512.0 / 4, 40);
}

TEST_F(Sn76496, FourChannelsClipAndEachCanBeMuted) {
    const Samples all = Play({0x8E, 0x0F, 0x90, 0xAF, 0x07, 0xB0, 0xC0, 0x20, 0xD0, 0xE4, 0xF0});
    EXPECT_EQ(std::ranges::min(all), 0);
    // Four channels at 10922 would add up to 43688. The lowest sample is 0 because the output
    // swings to one side only.
    EXPECT_EQ(std::ranges::max(all), 32767);
    for (const int channel : {0, 2, 3})
        Mute(channel);
    EXPECT_NEAR(PitchOf(Hear(0.5)), 880.8, 0.5);
}

} // namespace
} // namespace vorna::test
