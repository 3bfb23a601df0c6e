/*
 * The chip is driven in two ways: it reads its samples from memory by itself, or it raises an
 * event in each period and the board hands it the next nibble. The tests compare levels, positions
 * and event counts with the 384 kHz clock.
 */
#include "sound/adpcm/msm5205.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class Msm5205 : public CChipTest<MSM5205Chip> {
protected:
    void FedFromMemory() {
        Build([&]() -> auto& { return host.AddMSM5205(1, 384'000); });
    }
    void FedByTheBoard() {
        Build([&]() -> auto& { return host.AddMSM5205Vck(1, 384'000); });
        MSM5205_EnableVckCallback(*chip, true);
    }
};

TEST_F(Msm5205, PlaysMemoryLowNibbleFirstAtItsTwoLevels) {
    rom = {0x77, 0xF0};
    FedFromMemory();
    MSM5205_SetVolumeLR(*chip, 1, 10);
    // The nibbles are 7, 7, 0, F, and each moves the level on from -2: by 30, 63, 9 and -123. Of
    // the 1000 bytes asked for only two exist, so play ends there.
    MSM5205_Play(*chip, rom, 1000);
    const auto frames = Render(0.01);
    EXPECT_THAT(Steps(Right(frames)), ElementsAre(-2, 28, 91, 100, -23, 0));
    EXPECT_THAT(Steps(Left(frames)), ElementsAre(-20, 280, 910, 1000, -230, 0));
    EXPECT_FALSE(MSM5205_IsPlaying(*chip));
}

TEST_F(Msm5205, PlaysAByteOfMemoryInEachPeriod) {
    rom.resize(10'000);
    FedFromMemory();
    for (const auto& [select, hertz] : Writes{{0, 4000}, {1, 6000}, {2, 8000}, {3, 8000}, {4, 8000}}) {
        MSM5205_SetPrescaler(*chip, select);
        MSM5205_Play(*chip, rom, 5000);
        Render(0.5);
        // A length of 0 or less is ignored and leaves the running sample alone.
        MSM5205_Play(*chip, rom, 0);
        MSM5205_Play(*chip, rom, -1);
        EXPECT_NEAR(MSM5205_GetPosition(*chip), hertz / 2, hertz / 70) << "prescaler " << select;
    }
    // 1000 bytes remain, 0.125 seconds at 8 kHz, so a muted chip must still run to its end.
    Mute(0);
    EXPECT_EQ(PeakOf(Hear(0.15)), 0);
    EXPECT_EQ(MSM5205_GetPosition(*chip), 0);
}

TEST_F(Msm5205, VckPeriodsLastOneSliceLonger) {
    FedByTheBoard();
    Render(1);
    EXPECT_NEAR(chipEvents.size(), 1e6 / (125 + 20), 10);
    EXPECT_EQ(chipEvents[0].code, CHIP_EVENT_MSM5205_VCK);

    chipEvents.clear();
    MSM5205_EnableVckCallback(*chip, false);
    Render(0.1);
    EXPECT_TRUE(chipEvents.empty());
}

TEST_F(Msm5205, WhatTheBoardFeedsSoundsWhileTheChipPlays) {
    FedByTheBoard();
    onChipEvent = [&](int, const ChipEvent&) {
        // The sign changes after 16 events, so one wave takes 32.
        MSM5205_WriteData(*chip, chipEvents.size() % 32 < 16 ? 0x7 : 0xF);
        return 0;
    };
    EXPECT_EQ(PeakOf(Hear(0.05)), 0);
    MSM5205_SetPlay(*chip, true);
    EXPECT_NEAR(PitchOf(Hear(0.5)), 1e6 / (125 + 20) / 32, 0.5);

    // Without new data the last level is held.
    onChipEvent = {};
    MSM5205_SetPlay(*chip, true);
    EXPECT_THAT(Steps(Hear(0.05)), ElementsAre(15 * chip->decoder.signal));
    MSM5205_SetPlay(*chip, false);
    EXPECT_EQ(PeakOf(Hear(0.05)), 0);
}

} // namespace
} // namespace vorna::test
