/*
 * Plays notes by writing registers and measures the rendered left side for its pitch, peak, level
 * and wave shape. A fixture picks the engine through a setting, which has to stand before Fresh or
 * Start creates the chip. KeyNote and PlayNote begin with a fresh chip, so notes do not affect one
 * another, while successive calls of Listen hear successive stretches of the same note. The order
 * of writes and renders is therefore part of what each test checks. The first group runs for both
 * engines, the other two hold what is particular to one.
 */
#include "opl_rig.h"
#include "sound/opl/sampled_engine.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorna::test {
namespace {

// ---- What both engines do alike ----

class OplEngines : public testing::TestWithParam<int>, public COplRig {
protected:
    OplEngines() { settings.OPLEmuKind = GetParam(); }
};
// Parameter 0 is the table engine and 1 the one with sampled drums; where the two differ, a test
// asks GetParam().
INSTANTIATE_TEST_SUITE_P(TableAndSampled, OplEngines, testing::Values(0, 1));

TEST_P(OplEngines, PitchFollowsNumberBlockMultipleAndClock) {
    struct Case {
        int channel, carrier, fnum, block, multi;
        double factor;
        int clock = kOplClock, rate = 44'100;
    };
    // The factor is not always the multiple written: 0 halves the frequency, 11 acts as 10, 13 as
    // 12 and 14 as 15.
    for (const Case& c : {Case{0, 0x03, 0x244, 4, 1, 1},
                          {1, 0x04, 0x3FF, 3, 0, 0.5},
                          {2, 0x05, 0x100, 5, 3, 3},
                          {3, 0x0B, 0x244, 1, 11, 10},
                          {5, 0x0D, 0x244, 1, 13, 12},
                          {6, 0x13, 0x0C0, 7, 1, 1, 3'000'000},
                          {8, 0x15, 0x244, 0, 14, 15, 4'000'000, 11'025}}) {
        settings.SamplingRate = c.rate;
        // The carrier's operator lies three above its modulator, which gets level 0x3F so that it
        // does not bend the wave. The write to 0xB0 comes last, as its bit 0x20 starts the note;
        // it also holds the block and the upper two bits of the frequency number.
        Fresh({{0x40 + c.carrier - 3, 0x3F},
               {0x20 + c.carrier, 0x20 | c.multi},
               {0x60 + c.carrier, 0xF0},
               {0x80 + c.carrier, 0},
               {0xA0 + c.channel, c.fnum},
               {0xB0 + c.channel, 0x20 | c.block << 2 | c.fnum >> 8}},
              c.clock);
        // For the first case this is 580 * 1 * 3579545 / 72 / 65536, about 440 Hz. The factor is a
        // double, so no division here drops a remainder.
        const double hertz = c.fnum * c.factor * c.clock / 72 / (1 << (20 - c.block));
        EXPECT_NEAR(PitchOf(Listen(0.3), c.rate), hertz, hertz * 0.003) << "channel " << c.channel;
    }
}

TEST_P(OplEngines, SustainedNotesHoldUntilTheKeyIsReleasedAndOthersDieAway) {
    // Attack 15 and decay 10 lead to sustain level 2. The first Listen gets the decay out of the
    // way, so that the next two can be compared as steady sound.
    KeyNote({{0x63, 0xFA}, {0x83, 0x2A}});
    Listen();
    const Samples held = Listen();
    EXPECT_GT(PeakOf(held), 1000);
    EXPECT_NEAR(DecibelsOver(Listen(), held), 0, 0.05);
    // 0x12 is KeyNote's 0x32 without the key bit; block and frequency stay the same. The release
    // is still heard in the next tenth of a second and over in the one after it.
    Write({{0xB0, 0x12}});
    EXPECT_GT(PeakOf(Listen()), 1000);
    EXPECT_EQ(PeakOf(Listen()), 0);

    // 0x01 lacks the sustain bit 0x20, so the note fades out although its key stays down.
    EXPECT_GT(PeakOf(PlayNote({{0x23, 0x01}, {0x63, 0xFA}, {0x83, 0x2A}})), 1000);
    EXPECT_EQ(PeakOf(Listen()), 0);
}

TEST_P(OplEngines, ModulatorIsHeardOnlyWhenAdditiveAndFeedbackBrightensIt) {
    // The size of the steps between samples, against that of the wave.
    const auto brightness = [](Samples sound) {
        // The level has to be taken first, because the next step overwrites the samples with their
        // differences.
        const double level = RmsOf(sound);
        std::adjacent_difference(sound.begin(), sound.end(), sound.begin());
        return RmsOf(sound) / level;
    };
    // The modulator gets multiple 2 and so sounds at 880 Hz, apart from the carrier's 440. Bit 0
    // of the connection makes it additive and the bits above hold the feedback: 5 << 1 | 1 is
    // feedback 5, additive.
    const auto play = [&](int carrierLevel, int connection) {
        return PlayNote({{0x20, 0x22}, {0x40, 0}, {0x60, 0xF0}, {0x80, 0}, {0x43, carrierLevel}, {0xC0, connection}});
    };
    const Samples modulator = play(0x3F, 1);
    EXPECT_NEAR(PitchOf(modulator), 880, 2);
    EXPECT_LT(RmsOf(play(0x3F, 0)), RmsOf(modulator) / 100);
    EXPECT_GT(brightness(play(0, 0)), 5 * brightness(PlayNote()));
    EXPECT_GT(brightness(play(0x3F, 5 << 1 | 1)), 1.3 * brightness(modulator));
}

TEST_P(OplEngines, WaveformsNeedTheirEnableBit) {
    // The shares of the time that the wave is positive and negative.
    const auto shape = [](const Samples& sound) {
        // Rounds to whole quarters, so a sine that is positive for nearly half of its samples
        // still gives 2. Samples of zero count for neither sign.
        const auto quarters = [&](int sign) {
            return std::lround(4.0 * std::ranges::count_if(sound, [=](int s) { return s * sign > 0; }) / sound.size());
        };
        return std::pair<int, int>(quarters(1), quarters(-1));
    };
    // The engines differ in waveform 3: the sampled one gives a positive and a negative quarter,
    // the table one a positive half.
    const std::pair<int, int> shapes[] = {{2, 2}, {2, 0}, {4, 0}, GetParam() ? std::pair{1, 1} : std::pair{2, 0}};
    for (int waveform = 0; waveform < 4; ++waveform) {
        EXPECT_EQ(shape(PlayNote({{1, 0x20}, {0xE3, waveform}})), shapes[waveform]) << waveform;
        // A waveform written before the enable bit is lost. Setting the bit afterwards does not
        // bring it back, so the sine remains.
        EXPECT_EQ(shape(PlayNote({{0xE3, waveform}, {1, 0x20}})), shapes[0]) << waveform;
    }
}

TEST_P(OplEngines, LfosRunAtTheirRatesAndHaveTwoDepths) {
    // A measure of each hundredth of a second of a note of 1760 Hz.
    const auto contour = [&](int lfoBit, int depthBit, auto measure) {
        const Samples sound = PlayNote({{0x23, 0x24 | lfoBit}, {0xBD, depthBit}}, 1.2);
        Samples values;
        // The first hundredth is left out because the note starts there. Each value stands for 441
        // samples, which makes the contour a signal of 100 values a second, the rate given to
        // PitchOf below.
        for (std::size_t start = 441; start + 441 <= sound.size(); start += 441)
            values.push_back(measure(std::span(sound).subspan(start, 441)));
        return values;
    };
    // Samples holds whole 16-bit numbers. Ten times the pitch keeps tenths of a hertz, and 17600
    // still fits.
    const auto pitch = [](std::span<const s16> sound) { return 10 * PitchOf(sound); };

    const Samples tremolo = contour(0x80, 0x80, PeakOf);
    EXPECT_NEAR(PitchOf(tremolo, 100), 3.7, 0.25);
    EXPECT_NEAR(RmsOf(tremolo) / RmsOf(contour(0x80, 0, PeakOf)), 4.4, 0.7);

    const Samples vibrato = contour(0x40, 0x40, pitch);
    EXPECT_NEAR(PitchOf(vibrato, 100), 6.4, 0.35);
    EXPECT_NEAR(RmsOf(vibrato) / RmsOf(contour(0x40, 0, pitch)), 2.2, 0.6);
}

TEST_P(OplEngines, MutedChannelKeepsRunning) {
    // Attack rate 5 is slow enough that the level depends on the note's age. A channel that stood
    // still while muted would give other samples in the second tenth.
    PlayNote({{0x63, 0x50}});
    const Samples expected = Listen();

    KeyNote({{0x63, 0x50}});
    host.SetChipChannelMask(0, 0, 1);
    EXPECT_EQ(PeakOf(Listen()), 0);
    // The first mask wins over the second: channel 0 is heard again although 0x1FF names it too.
    host.SetChipChannelMask(0, 1, 0x1FF);
    EXPECT_EQ(Listen(), expected);
}

TEST_P(OplEngines, SurviveRandomRegisterWrites) {
    const std::vector<u8> rom = RandomBytes(100, 1);
    for (const int rate : {11'025, 44'100}) {
        for (const bool y8950 : {false, true}) {
            settings.SamplingRate = rate;
            Start([&](CBoardHost&) {
                chip = y8950 ? &host.AddY8950(1, 4'000'000, 0, rom)[0] : &host.AddYM3812(1, 4'000'000, 0)[0];
            });
            // The seed differs in each of the four runs, so each gets its own sequence of register
            // and value pairs.
            const std::vector<u8> bytes = RandomBytes(40'000, rate + y8950);
            int peak = 0;
            for (std::size_t i = 0; i < bytes.size(); i += 2) {
                // Every so often the ADPCM channel starts inside its memory.
                Write({{bytes[i], bytes[i + 1] - 0x100}});
                if (i % 1000 == 0)
                    Write({{9, bytes[i] & 3}, {10, 0}, {7, bytes[i + 1] | 0x80}});
                // Every twentieth pair is followed by a render of 0 to 63 frames, so blocks of no
                // frames occur as well.
                if (i % 40 == 0)
                    peak = std::max(peak, PeakOf(Left(RenderFrames(bytes[i] % 64))));
            }
            // Without this check the test would also pass if the writes left the chip silent
            // throughout.
            EXPECT_GT(peak, 1000);
            chip->Update(kMaxRenderFrames);
        }
    }
}

// ---- The table engine ----

class OplTable : public testing::Test, public COplRig {};

TEST_F(OplTable, TotalLevelAndSustainLevelAreInDecibels) {
    const Samples loudest = PlayNote();
    EXPECT_EQ(PeakOf(loudest), 8192);
    // A step of total level is 0.75 dB: 8 steps make 6 dB and 40 make 30. The upper two bits of
    // the register choose the key scaling instead, which the last two cases use with a total level
    // of 0.
    EXPECT_NEAR(DecibelsOver(PlayNote({{0x43, 8}}), loudest), -6, 0.05);
    EXPECT_NEAR(DecibelsOver(PlayNote({{0x43, 40}}), loudest), -30, 0.05);
    EXPECT_NEAR(DecibelsOver(PlayNote({{0x43, 0xC0}}), loudest), -156 * 96.0 / 4096, 0.05);
    EXPECT_NEAR(DecibelsOver(PlayNote({{0x43, 0x40}}), loudest), -39 * 96.0 / 4096, 0.05);

    // Sustain level 4 stands for 4 * 3 = 12 dB. PlayNote's own tenth of a second gives the decay
    // time to arrive there.
    PlayNote({{0x63, 0xFC}, {0x83, 0x40}});
    EXPECT_NEAR(DecibelsOver(Listen(), loudest), -12, 0.05);
}

TEST_F(OplTable, EnvelopeTimesAreThoseOfTheDataSheet) {
    // Rate 4 with key scaling 2: the attack takes 237 ms, and a fall of 96 dB 3274 ms.
    const Samples attack = PlayNote({{0x63, 0x40}}, 0.3);
    // Half of the full 8192, which is 6 dB below the top.
    const auto loud = std::ranges::find_if(attack, [](int sample) { return sample > 4096; }) - attack.begin();
    // With 6 of 96 dB left, the eighth root of 1/16 is 0.707, so this point comes after about 69
    // of the 237 ms.
    EXPECT_NEAR(loud / 44.1, 237 * (1 - std::pow(6.0 / 96, 1.0 / 8)), 3);

    const auto fall = [&](double seconds) {
        // The first stretch needs a name of its own, because C++ does not fix the order in which
        // arguments are evaluated. In a steady fall, the ratio of two equal stretches is the fall
        // during one of them.
        const Samples first = Listen(seconds);
        return DecibelsOver(first, Listen(seconds));
    };
    KeyNote({{0x63, 0xF4}, {0x83, 0xF0}});
    // A tenth of the 3274 ms gives a tenth of the 96 dB. Sustain level 15 keeps the decay from
    // stopping on the way.
    EXPECT_NEAR(fall(0.3274), 9.6, 0.2);
    KeyNote({{0x23, 0x31}, {0x63, 0xF4}, {0x83, 0xF0}}); // KSR makes the key scaling 9
    // The effective rate goes from 4 * 4 + 2 = 18 to 4 * 4 + 9 = 25, which shortens the 96 dB to
    // 982.2 ms; this is again a tenth of it.
    EXPECT_NEAR(fall(0.09822), 9.6, 0.2);

    // Release rate 0 holds the level even after the key is up.
    for (const auto& [rr, decibels] : {std::pair{4, 9.6}, {0, 0.0}}) {
        PlayNote({{0x83, rr}});
        Write({{0xB0, 0x12}});
        EXPECT_NEAR(fall(0.3274), decibels, 0.2);
    }
}

TEST_F(OplTable, RatesWrittenDuringTheSustainLeaveTheNoteAlone) {
    PlayNote({{0x63, 0xFC}, {0x83, 0x20}});
    const Samples before = Listen();
    Write({{0x63, 0xF8}});
    EXPECT_NEAR(DecibelsOver(Listen(), before), 0, 0.05);
}

TEST_F(OplTable, OnlyTheYm3812HasWaveforms) {
    Start([&](CBoardHost&) { chip = &host.AddYM3526(1, kOplClock, 0)[0]; });
    // Waveform 2 is a rectified sine, which repeats twice in each period and would be heard at 880
    // Hz.
    Write({{1, 0x20}, {0xE3, 2}, {0x23, 0x21}, {0x63, 0xF0}, {0xA0, 0x44}, {0xB0, 0x32}});
    EXPECT_NEAR(PitchOf(Listen()), 440, 1);
}

TEST_F(OplTable, EachDrumHasItsOperatorChannelAndLevel) {
    struct Drum {
        int key, op, channel, peak;
        double hertz; // 0 for a metallic sound
    };
    // Beside a melodic note's peak of 8192 these are about 2, 4, 1.5, 1 and 1.5 times as loud.
    for (const Drum& drum : {Drum{0x10, 0x13, 6, 16383, 110},
                             {0x08, 0x14, 7, 32767, 440},
                             {0x04, 0x12, 8, 12287, 440},
                             {0x02, 0x15, 8, 8191, 0},
                             {0x01, 0x11, 7, 12287, 0}}) {
        SCOPED_TRACE(drum.key);
        // Blocks 2, 3 and 4 tune channels 6, 7 and 8 to 110, 220 and 440 Hz. The drum of key 0x08
        // is expected an octave above its channel.
        Fresh({{0xA6, 0x44}, {0xB6, 0x0A}, {0xA7, 0x44}, {0xB7, 0x0E}, {0xA8, 0x44}, {0xB8, 0x12}, {0x31, 1}});
        // The key bit is set without the mode bit 0x20 and then cleared again, so that it rises
        // anew in the write that starts the drum.
        Write({{0x20 + drum.op, 0x21}, {0x60 + drum.op, 0xF0}, {0x80 + drum.op, 0x0F}, {0xBD, drum.key}, {0xBD, 0}});
        EXPECT_EQ(PeakOf(Listen(0.01)), 0) << "outside rhythm mode";

        Write({{0xBD, 0x20 | drum.key}});
        const Samples sound = Listen();
        EXPECT_NEAR(PeakOf(sound), drum.peak, 20);
        if (drum.hertz > 0)
            EXPECT_NEAR(PitchOf(sound), drum.hertz, 10);
        else
            EXPECT_GT(PitchOf(sound), 5000);

        host.SetChipChannelMask(0, 0, 1 << drum.channel);
        EXPECT_EQ(PeakOf(Listen(0.01)), 0) << "muted";
        host.SetChipChannelMask(0, 1 << drum.channel, 0);
        Write({{0xBD, 0x20}});
        // Gives the release time to run out before silence is demanded.
        Listen(0.01);
        EXPECT_EQ(PeakOf(Listen(0.01)), 0) << "released";
    }
}

// ---- The engine with sampled drums ----

class OplSampled : public testing::Test, public COplRig {
protected:
    OplSampled() { settings.OPLEmuKind = 1; }
};

TEST_F(OplSampled, PlaysWithoutItsSampleFiles) {
    // 0x3F turns on rhythm mode and all five drum keys at once. Without samples only the melodic
    // note is heard, and there is one message for each drum.
    EXPECT_NEAR(PeakOf(PlayNote({{0xBD, 0x3F}})), 3800, 100);
    EXPECT_EQ(messages.size(), 5U);

    // Only the engine's own number doubles the stream's gain.
    settings.OPLEmuKind = 2;
    EXPECT_NEAR(PeakOf(PlayNote()), 1900, 50);
}

TEST_F(OplSampled, EnvelopeTimesHalveWithEachRate) {
    const Samples attack = PlayNote({{0x63, 0x50}, {0x63, 0}}, 0.2); // rate 0 changes nothing
    const int peak = PeakOf(attack);
    const auto top = std::ranges::find_if(attack, [=](int sample) { return sample > 0.99 * peak; }) - attack.begin();
    // The factor is 2 to the power of 15 less the rate: 1024 for attack rate 5, about 119 ms, and
    // 256 for release rate 7 below, about 81 ms.
    EXPECT_NEAR(top / 44.1, 1024 * 0.11597, 5);

    Write({{0x83, 0x07}, {0xB0, 0x12}});
    const Samples release = Listen(0.2);
    // Searching backwards finds the last sample that is not zero; the distance from rend counts
    // the samples up to and including it.
    const auto end = release.rend() - std::find_if(release.rbegin(), release.rend(), [](int sample) { return sample; });
    EXPECT_NEAR(end / 44.1, 256 * 0.31555, 4);
}

TEST_F(OplSampled, CarrierAtTheLowestLevelIsSilent) {
    PlayNote({{0x20, 0x21}, {0x40, 0x10}, {0x60, 0xF0}, {0x80, 0}});
    // The level changes while the note sounds, with a modulator loud enough to show up if anything
    // of the carrier were left.
    Write({{0x43, 0x3F}});
    EXPECT_EQ(PeakOf(Listen()), 0);
}

TEST_F(OplSampled, DrumsStartOnARisingBitAndKeepTheirPaceInAnyChunks) {
    RhythmSamples drums;
    // Each drum has its own level, so counting one value tells which drum played and for how long.
    // 800 comes out as 100, an eighth.
    for (int i = 0; i < 5; ++i)
        drums[i] = {8000, Samples(80, 800 * (i + 1))}; // 10 ms

    // All three sizes divide 500, so the last chunk never reaches past the buffer.
    for (const std::size_t chunk : {1, 5, 500}) {
        const auto engine = OPLF_Create(kOplClock, 44'100, drums);
        const auto samplesAt = [&](int level) {
            Samples sound(500);
            for (std::size_t start = 0; start < sound.size(); start += chunk)
                engine->Update(std::span(sound).subspan(start, chunk));
            return std::ranges::count(sound, level);
        };
        for (int i = 0; i < 5; ++i) {
            engine->WriteReg(0xBD, 0x10 >> i);
            EXPECT_NEAR(samplesAt(100 * (i + 1)), 441, 1) << "drum " << i << " in chunks of " << chunk;
            // The same value again has no rising bit, so the drum, whose 441 frames are over by
            // now, does not restart.
            engine->WriteReg(0xBD, 0x10 >> i);
            EXPECT_EQ(samplesAt(0), 500);
        }
    }
}

} // namespace
} // namespace vorna::test
