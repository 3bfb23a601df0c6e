/*
 * Checks what the OPN chips add to the shared FM voice: latched frequencies, separate operator
 * pitches, prescalers, the SSG, CSM and the DAC. Most FM tests call Voice, which makes new chips
 * and prepares channel 3, and let the last of their changes key it. Tests on the SSG or on channel
 * 6 start from Fresh and write their own registers. Register order matters, since the high byte of
 * a frequency takes effect with the low one.
 */
#include "sound/fm/fm_rig.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

class Opn : public CFmRig {
protected:
    // Every operator of channel 3 is ready to be keyed at 440 Hz.
    void Voice(FmModel model, Writes changes = {}) {
        // Algorithm 7 makes every operator audible by itself. Block 4 with number 0x40E gives 1038
        // * 8 * 55556 / 2^20 = 440 Hz.
        Fresh(model, {{0xB2, 0x07}, {0xA6, 0x24}, {0xA2, 0x0E}});
        // A channel's four operators lie four registers apart, and channel 3 begins at 2.
        for (const int offset : {2, 6, 10, 14})
            Write({{0x30 + offset, 0x01}, {0x50 + offset, 0x1F}, {0x80 + offset, 0xFF}});
        Write(changes);
    }
};

TEST_F(Opn, HighByteOfTheFrequencyWaitsForTheLowOne) {
    // 0x2C differs from 0x24 only in the block, 5 instead of 4, so the pitch doubles once the low
    // byte is written.
    Voice(kYM2203, {{0x28, 0x12}, {0xA6, 0x2C}});
    EXPECT_NEAR(PitchOf(Listen()), 440, 0.3);
    Write({{0xA2, 0x0E}});
    EXPECT_NEAR(PitchOf(Listen()), 880, 0.3);
}

TEST_F(Opn, ThreeSlotModeGivesEachOperatorItsPitch) {
    for (const int mode : {0x00, 0x40}) {
        // The upper half of the key byte picks a single operator. The first three take their pitch
        // from the extra registers in three-slot mode, and the fourth keeps the channel's own 440
        // Hz.
        for (const auto& [key, hertz] : {std::pair{0x10, 110}, {0x20, 220}, {0x40, 880}, {0x80, 440}}) {
            Voice(kYM2203, {{0xAD, 0x14}, {0xA9, 0x0E}, {0xAE, 0x1C}, {0xAA, 0x0E}, {0xAC, 0x2C}, {0xA8, 0x0E}});
            Write({{0x27, mode}, {0x28, key | 2}});
            EXPECT_NEAR(PitchOf(Listen()), mode ? hertz : 440, 0.3) << "key " << key;
        }
    }
}

TEST_F(Opn, PrescalerSetsThePitchOfFmAndSsg) {
    // The YM2203 changes both parts, and its SSG goes up by 2 and 4 where FM goes up by 2 and 3.
    // On the YM2610, 0x2E doubles only the SSG.
    const struct {
        FmModel model;
        int address;
        double fm, ssg;
    } cases[] = {{kYM2203, 0x2D, 440, 500},
                 {kYM2203, 0x2E, 880, 1000},
                 {kYM2203, 0x2F, 1320, 2000},
                 {kYM2610, 0x00, 440, 500},
                 {kYM2610, 0x2E, 440, 1000}};
    for (const auto& test : cases) {
        // The low byte is written once more so that the frequency is set with the new divider in
        // force.
        Voice(test.model, {{test.address, 0}, {0xA2, 0x0E}, {0x28, 0x12}});
        EXPECT_NEAR(PitchOf(Listen()), test.fm, 0.3);
        // A period of 250 makes 4,000,000 / (16 * 2 * 250) = 500 Hz before any select on the
        // YM2203.
        Fresh(test.model, {{test.address, 0}, {0, 250}, {7, 0x3E}, {8, 15}});
        EXPECT_NEAR(PitchOf(Listen()), test.ssg, 0.5);
    }
}

// A program may select a prescaler at every write, in any order: the envelope and the pitch are those of the last.
TEST_F(Opn, APrescalerSoundsTheSameWhateverWasSelectedBefore) {
    const auto play = [&](std::span<const int> selects) {
        Fresh(kYM2203);
        for (const int select : selects)
            Write({{select, 0}});
        for (const int offset : {2, 6, 10, 14})
            Write({{0x30 + offset, 0x01}, {0x50 + offset, 0x0C}, {0x60 + offset, 0x08}, {0x80 + offset, 0x4F}});
        // The key comes after all the selects, so the note has only the last prescaler to follow.
        Write({{0xB2, 0x07}, {0xA6, 0x24}, {0xA2, 0x0E}, {0x28, 0xF2}});
        return Listen();
    };
    for (const int last : {0x2D, 0x2E, 0x2F}) {
        const Samples once = play(std::array{last});
        // If two prescalers sounded alike, the comparisons below would pass without proving
        // anything.
        EXPECT_NE(once, play(std::array{last == 0x2D ? 0x2E : 0x2D})) << "a prescaler that changes nothing";
        const std::vector<int> histories[] = {
            {last, last, last}, {0x2F, 0x2E, 0x2D, last}, {0x2D, 0x2E, 0x2D, 0x2E, 0x2D, 0x2E, last}};
        for (const std::vector<int>& selects : histories)
            EXPECT_EQ(play(selects), once) << "after " << selects.size() << " selects, the last " << last;
    }
}

// 0x2E and 0x2F divide the clock by 36 and 24 where 0x2D divides it by 72, so the FM part sounds just as it does with
// 0x2D at twice and three times the clock, in pitch and in every stage of the envelope. The SSG is muted: its divider
// keeps another ratio, as 0x2F gives it twice the clock and 0x2D at three times the clock one and a half times.
TEST_F(Opn, FasterPrescalersSoundAsTheSlowestAtAHigherClock) {
    const auto play = [&](int select, int clock) {
        Fresh(kYM2203, {{select, 0}}, clock);
        Solo(0b111);
        for (const int offset : {2, 6, 10, 14})
            Write({{0x30 + offset, 0x01},
                   {0x50 + offset, 0x11},
                   {0x60 + offset, 0x10},
                   {0x70 + offset, 0x0E},
                   {0x80 + offset, 0x4A}});
        Write({{0xB2, 0x07}, {0xA6, 0x24}, {0xA2, 0x0E}, {0x28, 0xF2}});
        Samples sound = Listen(0.05);
        // Keys off all four operators, so that the second half of the sound covers the release.
        Write({{0x28, 0x02}});
        const Samples released = Listen(0.05);
        sound.insert(sound.end(), released.begin(), released.end());
        return sound;
    };
    for (const auto& [select, times] : {std::pair{0x2E, 2}, {0x2F, 3}}) {
        const Samples sound = play(select, 4'000'000);
        const Samples expected = play(0x2D, times * 4'000'000);
        // Two silent renders would also be equal.
        EXPECT_GT(RmsOf(sound), 1000) << "prescaler " << std::hex << select;
        // Comparing a position rather than the samples lets a failure name the first frame that
        // differs.
        const auto firstDifference = std::ranges::mismatch(sound, expected).in1 - sound.begin();
        EXPECT_EQ(firstDifference, std::ssize(sound)) << "prescaler " << std::hex << select;
    }
}

TEST_F(Opn, SsgHasItsLevelAndItsMaskBits) {
    // The SSG's bits follow those of FM and ADPCM: 3 on the YM2203, 4 + 6 + 1 = 11 on the YM2610
    // and 6 + 6 + 1 = 13 on the YM2610B.
    for (const auto& [model, bit, level] : {std::tuple{kYM2203, 3, 4348}, {kYM2610, 11, 5474}, {kYM2610B, 13, 5474}}) {
        // With tone and noise both switched off, the SSG channel puts out its volume as a constant
        // level.
        Fresh(model, {{7, 0x3F}, {8, 15}});
        Solo(1 << bit);
        EXPECT_EQ(PeakOf(Listen(0.01)), level);
        Solo(~(1 << bit));
        EXPECT_EQ(PeakOf(Listen(0.01)), 0);
    }

    Fresh(kYM2203, {{7, 0x3F}, {8, 15}});
    // Set after Fresh, which makes new streams. The SSG has to follow the volume of the FM stream.
    slot->Stream(1, CFmOPN::kFm).volume = kUnity / 2;
    EXPECT_EQ(PeakOf(Listen(0.01)), 4348 / 2);
}

TEST_F(Opn, SsgPortsReachTheBoardUnderTheChipsIndex) {
    // The second chip is number 1 here, not 5, so its ports 0 and 1 answer 0x10 and 0x11.
    onChipEvent = [](int number, const ChipEvent& event) {
        return event.code == CHIP_EVENT_FM_PORT ? 0x10 * number + event.port : -1;
    };
    Fresh(kYM2203, {{1, 0xFF}, {0x30, 0x55}});
    // Register 1 keeps only four bits of the 0xFF written, and an FM register reads as 0.
    for (const auto& [reg, value] : {std::pair{1, 0x0F}, {14, 0x10}, {15, 0x11}, {0x30, 0}}) {
        chip->WriteAddress(reg);
        EXPECT_EQ(chip->ReadData(), value) << "register " << reg;
    }
}

TEST_F(Opn, CsmRepeatsOnlyOnTheYm2610) {
    for (const auto& [model, first, later] :
         {std::tuple{kYM2203, true, false}, {kYM2610, true, true}, {kYM3438, false, false}}) {
        // The period is far shorter than a chunk, and a note lasts for a few milliseconds.
        Voice(model, {{0x24, 0xFF}, {0x25, 0x03}, {0x27, 0x81}, {0xA9, 0xFF}, {0x28, 0xF2}});
        for (const int offset : {2, 6, 10, 14})
            Write({{0x60 + offset, 0x1F}});
        // At the fastest decay, a note dies away by itself, so whatever still sounds a second
        // later has been keyed again.
        EXPECT_EQ(PeakOf(Listen(0.01)) > 500, first) << "model " << model;
        Listen(1);
        EXPECT_EQ(PeakOf(Listen(0.01)) > 500, later) << "model " << model;
    }
}

TEST_F(Opn, StereoChipsPanAndSaturate) {
    Voice(kYM3438, {{0xB6, 0x80}, {0x28, 0xF2}});
    const auto frames = Render(0.01);
    EXPECT_EQ(PeakOf(Left(frames)), 0);
    // Four operators at full level add up to 4 * 16384 = 65536, twice the range. They must stop at
    // the limit instead of wrapping around.
    EXPECT_GT(std::ranges::count(Right(frames), 32'767), 100);

    Voice(kYM2203, {{0xB6, 0x00}, {0x28, 0x12}});
    // The YM2203 is mono and plays on although both pan bits are clear.
    EXPECT_EQ(PeakOf(Listen()), 2048);
}

TEST_F(Opn, DacTakesThePlaceOfChannelSix) {
    Fresh(kYM3438, {{0x1B2, 7}, {0x152, 0x1F}, {0x1A6, 0x24}, {0x1A2, 0x0E}, {0x28, 0x16}, {0x2A, 0x90}});
    // The multiple is left at 0, which means a half, hence 220 Hz.
    EXPECT_NEAR(PitchOf(Listen()), 220, 0.3);
    Write({{0x2B, 0x80}});
    // The byte counts from 0: 0x90 * 64 = 9216, and 255 / 256 of that is 9180.
    EXPECT_THAT(Left(Render(0.01)), testing::Each(0x90 * 64 * 255 / 256));
}

TEST_F(Opn, ChannelSixTakesItsKeyScalingBehindTheDac) {
    const auto attackAfter = [&](int dacEnable) {
        Fresh(kYM3438, {{0x2B, dacEnable}, {0x1B2, 7}, {0x152, 0xC4}, {0x1A6, 0x24}, {0x1A2, 0x0E}});
        // Renders with the frequency set while the DAC still covers the channel. This is where the
        // key scaling has to be taken over.
        Listen();
        Write({{0x2B, 0}, {0x28, 0x16}});
        return RmsOf(Listen(0.2));
    };
    const double withoutDac = attackAfter(0);
    EXPECT_GT(withoutDac, 1000);
    // Attack rate 4 with full key scaling depends mostly on the key code, so a stale one would
    // change the attack and with it the RMS.
    EXPECT_EQ(attackAfter(0x80), withoutDac);
}

} // namespace
} // namespace vorna::test
