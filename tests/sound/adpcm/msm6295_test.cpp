/*
 * Plays phrases on an MSM6295 from a ROM built by hand and checks the sound, the status bits and
 * the time taken. A test fills `rom` before Fresh, which hands it to the chip, and then sends
 * commands through StartPhrase. Time passes only by rendering, so BusySeconds carries on from
 * where the last render stopped.
 */
#include "sound/adpcm/msm6295.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class Msm6295 : public CChipTest<MSM6295Chip> {
protected:
    Msm6295() { rom.resize(0xA0000); }

    // Addresses are three bytes with the high byte first, so 0x31000 is stored as 03 10 00.
    void SetEntry(int at, int start, int end) {
        for (int i = 0; i < 3; ++i) {
            rom[at + i] = start >> (16 - 8 * i);
            rom[at + 3 + i] = end >> (16 - 8 * i);
        }
    }

    void Fresh() {
        Build([&]() -> auto& { return host.AddMSM6295(1, 1'056'000, std::array{SampleRom(rom)}); });
    }

    // The second byte has a bit for each voice on top and the attenuation below: 0x82 is voice 3,
    // two steps down.
    void StartPhrase(int phrase, int voiceAndAttenuation) {
        MSM6295_Write(*chip, 0x80 | phrase);
        MSM6295_Write(*chip, voiceAndAttenuation);
    }

    // Counts in slices of 20 frames, about 0.45 ms, and gives up after one second.
    double BusySeconds() {
        int frames = 0;
        for (; MSM6295_ReadStatus(*chip) != 0 && frames < 44'100; frames += 20)
            RenderFrames(20);
        return frames / 44'100.0;
    }
};

TEST_F(Msm6295, DecodesOkiAdpcmHighNibbleFirst) {
    SetEntry(8, 0x400, 0x403);
    // 0x0F settles the nibble order: 0 first climbs from 93 to 102, whereas F first would fall at
    // once.
    std::ranges::copy(Bytes{0x77, 0x0F, 0x80}, rom.begin() + 0x400);
    Fresh();
    StartPhrase(1, 0x10);
    // The steps are 16, 34, 73, 66 and 143. The last nibble is never reached.
    EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(0, 4 * 30, 4 * 93, 4 * 102, 4 * -21, 4 * -38, 0));
}

TEST_F(Msm6295, IsBusyForTheLengthOfThePhrase) {
    SetEntry(8, 0x400, 0x400 + 1000);
    Fresh();
    StartPhrase(1, 0x10);
    EXPECT_NEAR(BusySeconds(), 0.252, 0.001);
    MSM6295_SetSSPin(*chip, 0);
    StartPhrase(1, 0x10);
    // A muted voice must keep running, or more time than this would be left.
    Mute(0);
    EXPECT_EQ(PeakOf(Hear(0.1)), 0);
    EXPECT_NEAR(BusySeconds(), 0.2225, 0.001);
}

TEST_F(Msm6295, CommandsStartAndStopVoicesAtThreeDecibelSteps) {
    SetEntry(8, 0x400, 0x1000);
    std::fill_n(rom.begin() + 0x400, 0x1000, 0x77);
    Fresh();
    StartPhrase(1, 0x00);
    EXPECT_EQ(MSM6295_ReadStatus(*chip), 0);
    // Bits 1 and 2 are both set, yet only voice 1 starts.
    StartPhrase(1, 0x60);
    StartPhrase(1, 0x82);
    EXPECT_EQ(MSM6295_ReadStatus(*chip), 0b1010);
    EXPECT_EQ(Hear(0.01).back(), 2047 * 4 + 2047 * 2);
    MSM6295_Write(*chip, 0x10);
    EXPECT_EQ(MSM6295_ReadStatus(*chip), 0b1000);
    EXPECT_EQ(Hear(0.01).back(), 2047 * 2);
}

TEST_F(Msm6295, BankModesPlaceTableAndSamples) {
    const struct {
        int mode, bankRegister, phrase, entry, sample;
    } cases[] = {
        {0, 0, 5, 5 * 8, 0x31000},           {1, 2, 70, 0x10000 + 70 * 8, 0x11000},
        {2, 0, 5, 0x40000 + 5 * 8, 0x71000}, {4, 0, 89, 0x40000 + 89 * 8, 0x51000},
        {4, 0, 90, 90 * 8, 0x31000},
    };
    for (const auto& row : cases) {
        // In a blank ROM, a wrong table or sample address cannot give the first step of 30.
        std::ranges::fill(rom, 0);
        SetEntry(row.entry, 0xF31000, 0xF31002);
        rom[row.sample] = 0x70;
        Fresh();
        MSM6295_SetBankMode(*chip, row.mode);
        MSM6295_SetBank(*chip, row.bankRegister, 1);
        StartPhrase(row.phrase, 0x10);
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith({0, 4 * 30})) << "mode " << row.mode << ", phrase " << row.phrase;
    }
}

TEST_F(Msm6295, EndOfTheRomEndsAPhrase) {
    rom.resize(100);
    // From 60 to the ROM's end are 40 bytes, 80 nibbles, which last 0.01 s at 8000 a second. The
    // entry of phrase 12, at 96, is itself cut off.
    SetEntry(8, 60, 0x10000);
    Fresh();
    StartPhrase(12, 0x10);
    EXPECT_EQ(MSM6295_ReadStatus(*chip), 0);
    StartPhrase(1, 0x10);
    EXPECT_NEAR(BusySeconds(), 0.01, 0.001);
}

} // namespace
} // namespace vorna::test
