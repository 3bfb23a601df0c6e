/*
 * Checks the Tehkan boards: kRows gives their wiring for VORNA_WIRING, and the tests cover timer
 * rates, sample playback and a tone made by a counter channel. PlaySample serves both as a voice
 * in the table and as a step in the tests, and the two register pairs are shared in the same way.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

const std::vector kThreePsgs = {Psg(Port(0x10)), Psg(Port(0x20)), Psg(Port(0x30))};

const RegisterPair kPsg0(Port(0x01), Port(0x00));
const RegisterPair kPsg1(Port(0x03), Port(0x02));

// The start goes through registers 14 and 15 of the first PSG, the end through two addresses of
// its own, low bytes first. The write to 0x8000 comes last because it starts playback. For 0x1234
// and 0x1400 the bytes are 0x34, 0x12, 0x00 and 0x14.
void PlaySample(CBoardRig& rig, int start, int end) {
    rig.Poke(0x10000 + start, AdpcmWave(0x200));
    kPsg0.Write(rig, {{14, start & 0xFF}, {15, start >> 8}});
    rig.Write(0x4086, end & 0xFF);
    rig.Write(0x4087, end >> 8);
    rig.Write(0x8000, 0);
}

const std::vector<Voice> kSports = {Psg(kPsg0), Psg(kPsg1), [](CBoardRig& rig) { PlaySample(rig, 0x1234, 0x1400); }};

// clang-format off
const BoardRow kRows[] = {
    {.name = "PinballAction", .id = 588, .arrives = {0x8000}, .interrupt = {IRQKIND_DATA, 0x00}, .stopCode = 1,
     .voices = kThreePsgs},
    {.name = "Senjyo", .id = 595, .arrives = {Port(0x00), Port(0x00)}, .interrupt = {IRQKIND_DATA, 0x00},
     .voices = {Sn76496(0x8000), Sn76496(0x9000), Sn76496(0xA000)}},
    {.name = "SolomonsKey", .id = 589, .arrives = {0x8000}, .interrupt = kNmi, .voices = kThreePsgs},
    {.name = "TeedOff", .id = 590, .arrives = {0xC000, {0x4000, 0x00}}, .interrupt = kNmi, .stopCode = 242,
     .voices = kSports},
    {.name = "WorldCup", .id = 587, .arrives = {0xC000, {0x4000, 0xFF}}, .interrupt = kNmi, .stopCode = 242,
     .voices = kSports},
};
// clang-format on

VORNA_WIRING(Tehkan, kRows);

TEST(Tehkan, TimerSetsTheTempo) {
    const std::tuple<int, Interrupt, double> cases[] = {
        {589, kIrq, 8.3}, {588, {IRQKIND_DATA, 0x02}, 8}, {590, kIrq, 16.6}, {596, {IRQKIND_DATA, 0x0A}, 11.26}};
    for (const auto& [id, interrupt, milliseconds] : cases) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Render(1);
        // The data byte counts in the comparison: 588 has 0x00 for a command and 0x02 for the
        // timer. A period of 8 ms gives 125 in the second rendered.
        EXPECT_NEAR(std::ranges::count(rig.interrupts, interrupt), 1000 / milliseconds, 1.5) << id;
    }
}

TEST(TeedOff, PsgPortsGiveThePositionOfTheSampleThatPlays) {
    CBoardRig rig;
    const auto position = [&] {
        rig.Write(kPsg1.address, 14);
        const int low = rig.Read(kPsg1.data);
        rig.Write(kPsg1.address, 15);
        return rig.Read(kPsg1.data) << 8 | low;
    };
    ASSERT_TRUE(rig.StartHalted(590));
    rig.Write(0x8000, 0);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.01))), 0);

    PlaySample(rig, 0x1200, 0x13FF);
    rig.Render(0.1);
    // 0.1 s at 4 kHz is 400 bytes, counted from the start of the sample.
    EXPECT_NEAR(position(), 400, 5);
    // A new start must not disturb the sample that still plays.
    PlaySample(rig, 0x1200, 0x1200);
    EXPECT_NEAR(position(), 400, 5);
    // 0.14 s would be 560 bytes, more than the sample's 0x200, so it has ended.
    rig.Render(0.04);
    EXPECT_EQ(position(), 0);
}

TEST(TeedOff, AnswerLeavesTheCommand) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(590));
    rig.Deliver(kCommand);
    rig.Write(0xC000, 0);
    EXPECT_EQ(rig.Read(0xC000), kCommand);
}

TEST(Senjyo, CounterChannelSetsAndHaltsTheTone) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(595));
    rig.Write(0xD000, 0x0F);
    // 0x17 halts the tone and makes the next byte its period, even 0x37, which otherwise halts it.
    // 0x20 on its own changes nothing. Period 0x40 gives 125000 / 16 / 64, about 122 Hz.
    for (const auto& [value, period] :
         Writes{{0x17, 0}, {0x40, 0x40}, {0x20, 0x40}, {0x37, 0}, {0x17, 0}, {0x37, 0x37}, {0x13, 0}}) {
        rig.Write(Port(0x0A), value);
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.1))), period ? 125'000.0 / 16 / period : 0, 1) << value;
    }
}

} // namespace
} // namespace vorna::test
