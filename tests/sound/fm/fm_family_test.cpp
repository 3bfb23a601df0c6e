// What is asked of every OPM and OPN chip.

#include "sound/fm/fm_rig.h"

#include <random>

namespace vorna::test {
namespace {

using FmFamily = CFmRig;

TEST_F(FmFamily, TimersTakeTheirPeriodAndOneSlice) {
    constexpr float kSlice = 20;
    // Timer A counts up from ten bits and timer B from eight. With 0xC0 in 0x10, A has 1024 - 768
    // = 256 steps of 64 clocks, which at 3.579545 MHz is 4577 microseconds. On the YM2203, 0x2E
    // halves B's 18432 to 9216; on the YM2610B, 0x2F leaves a third, 6144; the YM3438 ignores it.
    const struct {
        FmModel model;
        Writes writes; // the last one starts a timer
        double microseconds;
        // Multiplies the period, so 0.5 turns 18308 into 9154.
        float speed = 1;
    } cases[] = {
        {kYM2151, {{0x10, 0xC0}, {0x11, 0x00}, {0x14, 0x05}}, 4577},
        {kYM2151, {{0x11, 0x03}, {0x10, 0xFE}, {0x14, 0x05}}, 89.4},
        {kYM2151, {{0x12, 0xC0}, {0x14, 0x0A}}, 18'308},
        {kYM2151, {{0x12, 0xC0}, {0x14, 0x0A}}, 9154, 0.5},
        {kYM2151, {{0x14, 0x05}}, 18'308, 0.5}, // no register has been written since the speed was set
        {kYM2203, {{0x24, 0xC0}, {0x25, 0x02}, {0x27, 0x05}}, 4572},
        {kYM2203, {{0x26, 0xC0}, {0x2E, 0x00}, {0x27, 0x0A}}, 9216},
        {kYM2610, {{0x24, 0xC0}, {0x27, 0x05}}, 4608},
        {kYM2610B, {{0x26, 0xC0}, {0x2F, 0x00}, {0x27, 0x0A}}, 6144},
        {kYM3438, {{0x26, 0xC0}, {0x2F, 0x00}, {0x27, 0x0A}}, 18'432},
    };
    for (const auto& test : cases) {
        Fresh(test.model);
        // Has to come before the writes, because a period takes up the speed when its register is
        // written.
        chip->SetTimerSpeed(test.speed, test.speed);
        Write(test.writes);
        const auto [control, start] = test.writes.end()[-1];

        int slices = 0;
        for (; chipEvents.size() < 50 && slices < 100'000; ++slices) {
            chip->AdvanceTimers(kSlice);
            // The flag must be cleared before the timer can report again. Repeating the start bits
            // along with the two reset bits keeps the timer running.
            if (chip->ReadStatus())
                Write({{control, start | 0x30}});
        }
        // Over 50 periods, the rounding to whole slices shrinks to 0.4 microseconds, well within
        // the tolerance of 1.
        EXPECT_NEAR(slices * kSlice / 50, test.microseconds + kSlice, 1) << "case " << &test - cases;
    }
}

TEST_F(FmFamily, EveryFmChannelHasItsRegistersAndItsMaskBit) {
    const std::pair<FmModel, std::vector<int>> cases[] = {{kYM2151, {0, 1, 2, 3, 4, 5, 6, 7}},
                                                          {kYM2203, {0, 1, 2}},
                                                          {kYM2610, {1, 2, 5, 6}},
                                                          {kYM2610B, {0, 1, 2, 4, 5, 6}},
                                                          {kYM3438, {0, 1, 2, 4, 5, 6}}};
    for (const auto& [model, keyCodes] : cases) {
        // `bit` counts places in the list while `key` is the chip's own code, and the two differ
        // where codes are skipped: on the YM2610, key 5 is mask bit 2.
        for (int bit = 0; const int key : keyCodes) {
            SCOPED_TRACE(testing::Message() << "model " << model << ", key " << key);
            // Bit 2 of an OPN key code selects the second register bank: key 5 gives 0x101, so
            // 0xB0 + c is 0x1B1.
            const int c = model == kYM2151 ? key : (key & 3) | (key & 4) << 6;
            if (model == kYM2151)
                Fresh(model, {{0x20 + c, 0xC7}, {0x28 + c, 0x4A}, {0x40 + c, 1}, {0x80 + c, 0x1F}, {8, 8 | key}});
            else
                Fresh(model, {{0xB0 + c, 7},
                              {0x30 + c, 1},
                              {0x50 + c, 0x1F},
                              {0xA4 + c, 0x24},
                              {0xA0 + c, 0x0E},
                              {0x28, 0x10 | key}});

            Solo(1 << bit);
            const Samples tone = Listen(0.05);
            EXPECT_NEAR(PitchOf(tone), 440, 0.2);
            EXPECT_NEAR(PeakOf(tone), model <= kYM2203 ? 2048 : 16'384, 64);
            // The increment belongs in this second mask, after both have used the same bit.
            Solo(~(1 << bit++));
            EXPECT_EQ(PeakOf(Listen(0.01)), 0);
        }
    }
}

TEST_F(FmFamily, SurvivesRandomWrites) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    rom.resize(700);
    std::ranges::generate(rom, std::ref(random));
    onChipEvent = [&](int, const ChipEvent&) { return static_cast<int>(random()); };

    for (const FmModel model : kFmModels) {
        for (const int rate : {11'025, 44'100}) {
            settings.SamplingRate = rate;
            Fresh(model);
            int peak = 0;
            for (int round = 0; round < 1000; ++round) {
                // Keys and ADPCM have the low registers, and small values keep addresses near the ROM.
                for (int i = 0; i < 40; ++i) {
                    const int reg = i % 2 ? random() % 0x30 : random();
                    const int value = random() % 3 ? random() : random() % 3;
                    // Address and data choose their bank separately, so data also lands on an
                    // address left over from an earlier round.
                    random() % 2 ? chip->WriteAddress(reg) : chip->WriteAddressHigh(reg);
                    random() % 2 ? chip->WriteData(value) : chip->WriteDataHigh(value);
                    chip->ReadData();
                }
                Solo(random() | random());
                peak = std::max(peak, PeakOf(Left(RenderFrames(1 + random() % 40))));
            }
            // Guards against a chip that survives merely by staying silent.
            EXPECT_GT(peak, 1000) << "model " << model;
        }
    }
}

} // namespace
} // namespace vorna::test
