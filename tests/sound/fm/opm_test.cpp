// The YM2151, and through it the voice and the timers that it shares with the OPN chips.

#include "sound/fm/fm_rig.h"

#include <cmath>
#include <numbers>

namespace vorna::test {
namespace {

class Opm : public CFmRig {
protected:
    // M1 of the first channel alone, at 440 Hz.
    void Note(Writes changes = {}) {
        // Algorithm 7 sends M1 straight to the output, total level 0 is the loudest and attack
        // rate 31 the fastest, so the tone is at full scale from its start. A test's changes
        // follow these writes and may replace them, but they precede the key.
        Fresh(kYM2151, {{0x20, 0xC7}, {0x28, 0x4A}, {0x40, 0x01}, {0x60, 0x00}, {0x80, 0x1F}});
        Write(changes);
        Listen(0.001); // the key scaling follows the key code with the next render
        Write({{0x08, 0x08}});
    }

    // The first frame returned is the first after the key, so times in the tests count from there.
    Samples Play(Writes changes = {}, double seconds = 0.1) {
        Note(changes);
        return Listen(seconds);
    }

    // Of the wave at that time, against a full-scale operator.
    static double DecibelsAt(const Samples& wave, double seconds) {
        // At 440 Hz, a cycle is 100 frames, so these 51 span just over half of one and hold a peak
        // wherever they fall. The time needs 25 frames before it and after it, which is why
        // callers render slightly more than they measure.
        return 20 * std::log10(PeakOf(std::span(wave).subspan(seconds * 44'100 - 25, 51)) / 2048.0);
    }
};

TEST_F(Opm, PitchFollowsTheRegisters) {
    // Semitones count from A at 440 Hz. Every fourth note code is unused, so 0x40 lies ten codes
    // below 0x4A but only eight semitones.
    const auto semitones = [](double count) { return 440 * std::exp2(count / 12); };
    const struct {
        int reg, value;
        double hertz;
    } cases[] = {
        {0x28, 0x4A, 440},
        {0x28, 0x2A, 110},
        {0x28, 0x40, semitones(-8)},
        {0x28, 0x43, semitones(-5)}, // the unused code sounds like the next
        {0x28, 0x44, semitones(-5)},
        {0x28, 0x4E, semitones(3)},
        {0x30, 0x80, semitones(0.5)},
        {0x40, 0x00, 220},
        {0x40, 0x03, 1320},
        {0x40, 0x31, 440.48}, // DT1
        {0x40, 0x71, 439.52},
        {0xC0, 0x40, semitones(6)}, // DT2
        {0xC0, 0xC0, semitones(9.5)},
    };
    // Half a second holds enough cycles to tell pitches apart to 0.05 Hz, which the DT1 rows need
    // with their shift of 0.48 Hz.
    for (const auto& [reg, value, hertz] : cases)
        EXPECT_NEAR(PitchOf(Play({{reg, value}}, 0.5)), hertz, 0.05) << std::hex << reg << '=' << value;
}

TEST_F(Opm, LevelAndPan) {
    const Samples loudest = Play();
    EXPECT_EQ(PeakOf(loudest), 2048);
    // A step of total level is about 0.75 dB: 8 steps make 6 dB and 0x20 steps make 24.
    EXPECT_NEAR(DecibelsOver(Play({{0x60, 0x08}}), loudest), -6, 0.1);
    EXPECT_NEAR(DecibelsOver(Play({{0x60, 0x20}}), loudest), -24, 0.3);
    EXPECT_EQ(PeakOf(Play({{0x60, 0x7F}})), 0);

    for (const int pan : {0, 1, 2, 3}) {
        Note({{0x20, pan << 6 | 7}});
        const auto frames = Render(0.01);
        EXPECT_EQ(PeakOf(Right(frames)), Bit(pan, 0) * 2048);
        EXPECT_EQ(PeakOf(Left(frames)), Bit(pan, 1) * 2048);
    }
}

TEST_F(Opm, AlgorithmsAreThoseOfTheDataSheet) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    // Four different multiples and levels, so that swapping two operators in an algorithm changes
    // the wave.
    constexpr int kMul[] = {1, 2, 3, 4};
    constexpr int kTl[] = {30, 26, 28, 24};
    // The registers run M1, M2, C1, C2, while the formulas below number the operators M1, C1, M2,
    // C2.
    constexpr int kOffset[] = {0x00, 0x10, 0x08, 0x18}; // of M1, C1, M2 and C2

    for (int algorithm = 0; algorithm < 8; ++algorithm) {
        Fresh(kYM2151, {{0x23, 0xC0 | algorithm}, {0x2B, 0x4A}});
        for (int i = 0; i < 4; ++i)
            Write({{0x43 + kOffset[i], kMul[i]}, {0x63 + kOffset[i], kTl[i]}, {0x83 + kOffset[i], 0x1F}});
        // 0x78 keys all four operators at once, and the 3 is the channel. Their phases start
        // together, as the formulas assume.
        Write({{0x08, 0x7B}});
        const Samples wave = Listen(0.005);

        double worst = 0;
        for (std::size_t n = 0; n < wave.size(); ++n) {
            // An operator at full level moves the phase of the next by four cycles.
            const auto op = [&](int i, double input = 0) {
                // The phase has already advanced by one step in the first frame, hence n + 1.
                const double cycles = kMul[i - 1] * 440.0 * (n + 1) / 44'100 + 4 * input;
                return std::pow(10, -0.756 * kTl[i - 1] / 20) * std::sin(kTwoPi * cycles);
            };
            const double expected[] = {
                op(4, op(3, op(2, op(1)))),   op(4, op(3, op(1) + op(2))),   op(4, op(1) + op(3, op(2))),
                op(4, op(2, op(1)) + op(3)),  op(2, op(1)) + op(4, op(3)),   op(2, op(1)) + op(3, op(1)) + op(4, op(1)),
                op(2, op(1)) + op(3) + op(4), op(1) + op(2) + op(3) + op(4),
            };
            worst = std::max(worst, std::abs(wave[n] - 2048 * expected[algorithm]));
        }
        EXPECT_LT(worst, 20) << "algorithm " << algorithm;
    }
}

// The output is y = sin(x + b * y). It peaks at y = 1, where x + b is a quarter of a cycle, so x
// is pi / 2 - b. With feedback 3, b is pi / 4 and the peak comes near frame 100 instead of frame
// 200.
TEST_F(Opm, FeedbackLeansTheSineTowardsASaw) {
    // Feeding back b radians brings the first peak forward from a quarter of a cycle by as much.
    for (const auto& [feedback, radians] : {std::pair{0, 0.0}, {1, std::numbers::pi / 16}, {3, std::numbers::pi / 4}}) {
        const Samples wave = Play({{0x20, 0xC7 | feedback << 3}, {0x28, 0x1A}}, 0.009); // half a cycle of 55 Hz
        const auto top = std::ranges::max_element(wave);
        // The top of so slow a wave is several equal samples wide. max_element finds the first of
        // them, and half their count moves on to the middle.
        const double frame = top - wave.begin() + std::ranges::count(wave, *top) / 2.0;
        const double angle = frame * 2 * std::numbers::pi * 55 / 44'100;
        EXPECT_NEAR(angle, std::numbers::pi / 2 - radians, 0.05) << "feedback " << feedback;
    }
}

TEST_F(Opm, EnvelopeRunsThroughItsFourStates) {
    // A fall of 96 dB takes 5514396 chip samples at rate 4, and half as long with every four more. The key code adds 2.
    const auto decibelsPerSecond = [](int rate) {
        // Every step within a group of four adds a quarter, and every group doubles the speed.
        // Rate 26 is 1.5 * 32 = 48 times the 0.97 dB a second of rate 4, about 46.7 dB a second.
        return 96 * (3'579'545 / 64.0) / 5'514'396 * (1 + rate % 4 / 4.0) * (1 << (rate / 4 - 1));
    };
    // Attack and first decay are 2 * 12 + 2 = 26, the second decay 2 * 8 + 2 = 18 and the release
    // 4 * 6 + 2 + 2 = 28. The 4 in 0x46 ends the first decay at 4 * 3 = 12 dB down.
    Note({{0x80, 12}, {0xA0, 12}, {0xC0, 8}, {0xE0, 0x46}});
    const Samples held = Listen(1);
    const double attack = 96 / decibelsPerSecond(26) * 399'128 / 5'514'396;
    const double decay = 12 / decibelsPerSecond(26);
    // The attack is a curve: the attenuation left is 96 dB times the eighth power of the time
    // left. After a quarter of the attack, that is 96 * 0.1 = 9.6 dB.
    EXPECT_NEAR(DecibelsAt(held, attack / 4), -96 * std::pow(0.75, 8), 0.5);
    EXPECT_NEAR(DecibelsAt(held, attack), 0, 0.1);
    EXPECT_NEAR(DecibelsAt(held, attack + decay / 2), -6, 0.2);
    // The attack takes 0.149 s and the first decay 0.257 s, so 0.594 s of the second decay at 11.7
    // dB a second lead to about -18.9 dB.
    const double level = -12 - decibelsPerSecond(18) * (0.999 - attack - decay);
    EXPECT_NEAR(DecibelsAt(held, 0.999), level, 0.2);

    Write({{0x08, 0x00}});
    EXPECT_NEAR(DecibelsAt(Listen(0.101), 0.1), level - 0.1 * decibelsPerSecond(28), 0.7);
    // At 62 dB a second, the release has by now passed 96 dB, where nothing is left to hear.
    Listen(1.2);
    EXPECT_EQ(PeakOf(Listen(0.01)), 0);

    // KS 3 adds the whole key code.
    EXPECT_NEAR(DecibelsAt(Play({{0x80, 0xDF}, {0xA0, 4}, {0xE0, 0xF0}}, 0.21), 0.2), -0.2 * decibelsPerSecond(26),
                0.2);
}

TEST_F(Opm, KeysCarryOnFromTheLevelReached) {
    Note({{0x80, 8}, {0xE0, 0x01}});
    const double level = DecibelsAt(Listen(0.101), 0.1);
    // The attack must still be under way, or carrying on could not be told from a jump to full
    // level.
    ASSERT_LT(level, -6);
    for (const int keys : {0x00, 0x08}) {
        Write({{0x08, keys}});
        EXPECT_NEAR(DecibelsAt(Listen(0.002), 0.001), level, 0.6);
    }
}

TEST_F(Opm, SoundDoesNotDependOnTheLengthOfARender) {
    const auto renderBy = [&](int frames) {
        // Feedback, modulation of C1 by M1 and moving envelopes are all state that has to survive
        // from one Update to the next.
        Note({{0x20, 0xF4}, {0x80, 20}, {0xA0, 20}, {0xC0, 18}, {0xE0, 0x2F}, {0x90, 22}, {0xD0, 4}});
        Write({{0x08, 0x18}});
        Samples all;
        for (int done = 0; done < 6000; done += frames) {
            chip->Update(frames);
            // An Update fills the buffer from its beginning again, so the frames are copied out
            // before the next call.
            const auto samples = std::span(slot->Stream(1).buffer).first(2 * frames);
            all.insert(all.end(), samples.begin(), samples.end());
        }
        return all;
    };
    const Samples whole = renderBy(6000);
    EXPECT_GT(PeakOf(whole), 1000);
    EXPECT_EQ(renderBy(1), whole);
    EXPECT_EQ(renderBy(24), whole);
}

TEST_F(Opm, CsmLetsTimerAPlayTheLastChannelOnce) {
    Fresh(kYM2151, {{0x27, 0xC7}, {0x2F, 0x4A}, {0x47, 0x01}, {0x87, 0x1F}, {0xA7, 20}, {0xE7, 0xFF}});
    // Timer A at 0 overflows after 1024 * 64 clocks, 18.3 ms. The key written here stays silent
    // for the first 17 ms and sounds within the next 3.
    Write({{0x10, 0x00}, {0x14, 0x81}, {0x08, 0x0F}});
    EXPECT_EQ(PeakOf(Listen(0.017)), 0);
    EXPECT_GT(PeakOf(Listen(0.003)), 1500);
    Listen(0.1);
    // A note restarted every 18.3 ms would have lost only about 14 dB by the next start, far
    // louder than this.
    EXPECT_LT(PeakOf(Listen(0.05)), 2);
}

TEST_F(Opm, FlagsInterruptOnlyWhenEnabledAndUntilReset) {
    Fresh(kYM2151, {{0x10, 0xC0}, {0x12, 0xF0}, {0x14, 0x03}});
    Listen(0.01);
    EXPECT_EQ(chip->ReadStatus(), 3);
    EXPECT_TRUE(chipEvents.empty());

    // 0x3F loads both timers, enables their interrupts and clears both flags.
    Write({{0x12, 0xE0}, {0x14, 0x3F}});
    EXPECT_EQ(chip->ReadStatus(), 0);
    Listen(0.05);
    EXPECT_EQ(chipEvents.size(), 2U); // one for each timer, however often they overflow

    // Clearing A's flag while B's is pending raises the interrupt again, which is the third event.
    Write({{0x14, 0x1C}}); // B is still waiting
    EXPECT_EQ(chip->ReadStatus(), 2);
    ASSERT_EQ(chipEvents.size(), 3U);
    EXPECT_EQ(std::pair(chipEvents[2].code, chipEvents[2].chip), std::pair(CHIP_EVENT_FM_IRQ, 5));

    Write({{0x14, 0x2C}}); // and both are stopped
    Listen(0.05);
    EXPECT_EQ(chip->ReadStatus(), 0);
    EXPECT_EQ(chipEvents.size(), 3U);
}

TEST_F(Opm, CtPinsReachTheBoardUnderTheFirstChipNumber) {
    Fresh(kYM2151, {{0x1B, 0x83}});
    ASSERT_EQ(chipEvents.size(), 1U);
    const SeenEvent& event = chipEvents[0];
    // The top two bits of 0x83 are the pins, so the value is 2. The event names chip 4 although
    // the write went to chip 5.
    EXPECT_EQ(std::tuple(event.code, event.chip, event.direction, event.value),
              std::tuple(CHIP_EVENT_FM_PORT, 4, PORT_WRITE, 2));
    EXPECT_EQ(chip->ReadData(), 0x83);
}

} // namespace
} // namespace vorna::test
