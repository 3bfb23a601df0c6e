/*
 * Checks the wiring and the peculiarities of early Taito sound boards through CBoardRig. Each row
 * of kRows names a title's id, the places where a command arrives, the interrupt, the stop code
 * and the voices, and VORNA_WIRING takes the table as a whole. The tests after it cover what a row
 * can't express: held NMIs, start-up commands, timer rates, the MCU greeting, ROM banks, warm-up
 * delays and the wave of the MSM5232. They use a fresh rig for each title, so no latch or
 * interrupt log carries over to the next one.
 */
#include "boards/rom_banks.h"
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes CheckTimer in voices.cpp demand an IRQ from the chip's timer.
constexpr FmWiring kTimerIrq = {.interrupt = kIrq};

// Voice 0 of the MSM5232 plays `key`; from 50 on that is noise.
Voice Msm5232(int chip, int key = 0x30) {
    return [=](CBoardRig& rig) {
        // The key goes last, after registers 10 and 12; the default gives 0x80 | 0x30 = 0xB0 in
        // register 0.
        for (const auto& [reg, value] : Writes{{10, 0x0F}, {12, 0x01}, {0, 0x80 | key}})
            rig.Write(chip + reg, value);
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "BubbleBobble", .id = 330, .arrives = {0xB000}, .interrupt = kNmi,
     .voices = {Opn(0x9000, kTimerIrq), Psg(0x9000), Opl(0xA000, kTimerIrq)}},
    {.name = "Tokio", .id = 341, .arrives = {0x9000}, .interrupt = kNmi,
     .voices = {Opn(0xB000, kTimerIrq), Psg(0xB000)}},
    {.name = "LegendOfKage", .id = 336, .prepare = [](CBoardRig& rig) { rig.Write(0xB001, 0); },
     .arrives = {0xB000}, .interrupt = kNmi,
     .voices = {Opn(0x9000, kTimerIrq), Opn(0xA000, kTimerIrq), Psg(0x9000), Psg(0xA000)}},
    {.name = "LandSeaAirSquad", .id = 335, .arrives = {0xD000}, .interrupt = kNmi,
     .voices = {Opn(0xA000, kTimerIrq), Psg(0xA000)}},
    {.name = "KickAndRun", .id = 338, .arrives = {0xA700}, .voices = {Opn(0xC000, kTimerIrq), Psg(0xC000)}},
    {.name = "Kurikinton", .id = 334, .arrives = {0xE7F0}, .voices = {Opn(0xE800, kTimerIrq), Psg(0xE800)}},
    {.name = "KikiKaikai", .id = 337, .prepare = [](CBoardRig& rig) { EXPECT_EQ(rig.Read(0x9FFF), 0xEF); },
     .arrives = {0x9FFF, {0x9FFF, 0xFF}}, .voices = {Opn(0xC000), Psg(0xC000)}},
    {.name = "EmpireCity", .id = 339, .arrives = {{0xF000, 0x80 | kCommand}}, .interrupt = kIrq, .stopCode = 0x82,
     .voices = {Opn(0xC000), Opn(0xC800), Psg(0xC000), Psg(0xC800)}},

    {.name = "NewZealandStory", .id = 482, .arrives = {0xEF10}, .voices = {Opn(0xB000, kTimerIrq), Psg(0xB000)}},
    {.name = "InsectorX", .id = 372, .arrives = {0xEC70}, .stopCode = 2, .voices = {Opn(0xB000)}},

    {.name = "TigerHeli", .id = 344, .arrives = {0xC800}, .stopCode = 0xFE,
     .voices = {Psg({0xA080, 0xA082}), Psg({0xA090, 0xA092})}},
    {.name = "FairyLandStory", .id = 543, .arrives = {0xD800}, .interrupt = kNmi,
     .voices = {Psg(0xC800), Msm5232(0xCA00), Msm5232(0xCA00, 0x50)}},
    {.name = "Isaac2", .id = 541, .arrives = {0xC000}, .interrupt = kNmi,
     .voices = {Psg(0x8000), Psg(0x8002), Msm5232(0x8010)}},
    {.name = "Wyvern", .id = 544, .arrives = {0xD000}, .interrupt = kNmi,
     .voices = {Psg(0xC800), Psg(0xC802), Msm5232(0xC900)}},
};
// clang-format on

VORNA_WIRING(TaitoEarly, kRows);

TEST(TaitoEarly, HeldNmiComesOnceAfterItsRelease) {
    // Only the first row names std::tuple: the type of the list is deduced from it, and the other
    // rows convert to it.
    for (const auto& [id, latch, hold, release] : {std::tuple(330, 0xB000, 0xB002, 0xB001),
                                                   {336, 0xB000, 0xB002, 0xB001},
                                                   {341, 0x9000, 0xA000, 0xA800},
                                                   {335, 0xD000, 0xD400, 0xD800}}) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.Read(latch), 0xEF);
        // For 336 the start-up command is still waiting behind the hold, so this write lets one
        // NMI out. Its row in kRows writes 0xB001 in .prepare for the same reason.
        rig.Write(release, 0);
        rig.Run(0.001);
        EXPECT_EQ(rig.interrupts.size(), id == 336 ? 1U : 0U) << "only LEGEND OF KAGE starts held";

        rig.Write(hold, 0);
        // Two commands arrive under the hold. The release must give one NMI, not two, and the
        // latch then reads 2 because the later command replaces the earlier one.
        rig.Deliver(1);
        rig.Deliver(2);
        EXPECT_THAT(rig.interrupts, IsEmpty());
        rig.Write(release, 0);
        rig.Run(0.001);
        EXPECT_THAT(rig.interrupts, ElementsAre(kNmi));
        EXPECT_EQ(rig.Read(latch), 2);
    }
}

TEST(TaitoEarly, OnlySomeProgramsAreSentTheirStartUpCommand) {
    // A board that sent 0xEF to every program would fail on 339 and 344, which must find 0.
    for (const auto& [id, latch, code] : {std::tuple(338, 0xA700, 0xEF),
                                          {334, 0xE7F0, 0xEF},
                                          {482, 0xEF10, 0xEF},
                                          {543, 0xD800, 0xEF},
                                          {339, 0xF000, 0},
                                          {344, 0xC800, 0}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.Read(latch), code) << id;
    }
}

TEST(TaitoEarly, TimerInterruptsComeAtTheirRate) {
    for (const auto& [id, perSecond] :
         {std::pair(338, 60), {334, 60}, {337, 60}, {339, 120}, {480, 60}, {541, 60}, {543, 120}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Render(0.5);
        // Half a second holds half the rate, so 60 gives 30 and 120 gives 60, with one more or
        // less allowed. NMIs in the log don't count.
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), perSecond / 2, 1) << id;
    }
}

TEST(NewZealandStory, McuGreetsOnceAndTheProgramIsPatched) {
    const struct {
        int id;
        const char* rom;
        // What successive reads of 0xC000 return; the closing zeros show that the greeting has run
        // out.
        Bytes greeting;
        // Addresses that differ from the plain fill after the start, with the value read there. An
        // empty map means that nothing is touched.
        std::map<int, int> changes;
    } cases[] = {
        {372, "insector.u38", {0x5A, 0xA5, 0x55, 0, 0}, {{0x01FB, 0xC9}, {0x0208, 0xC9}, {0xC002, 0xFF}}},
        {480, "b19-11.bin", {0x5A, 0xA5, 0x55, 0}, {}},
        {481, "plump.dat", {0}, {{0xEF11, 1}}},
        {482, "nzsb5311.bin", {0}, {{0x00E9, 0}, {0x00EA, 0}, {0x00EB, 0}, {0xEF11, 1}}},
        {483, "a2-13.rom", {0x55, 0xAA, 0x5A, 0}, {{0x0A9A, 0x18}}},
        {484, "b06-06.bin", {0x5A, 0xA5, 0x55, 0}, {{0xEF11, 1}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.id);
        CBoardRig rig;
        // One value fills the ROM, so that a patched byte stands out. 0xA000 bytes cover the fixed
        // 0x8000 and the first bank of 0x2000 behind it.
        ASSERT_TRUE(rig.Start(test.id, {{test.rom, Bytes(0xA000, 0x76)}}));
        EXPECT_EQ(rig.Read(0xC001), 1);
        // The greeting has to be read out before the scan below, which reads 0xC000 too and would
        // report its bytes as changes.
        for (const u8 byte : test.greeting)
            EXPECT_EQ(rig.Read(0xC000), byte);

        std::map<int, int> changes;
        for (int address = 0; address < 0x10000; ++address) {
            // Zero is expected above the ROM. 0xC001 is left out because it reads 1, as checked
            // above.
            if (address != 0xC001 && rig.Read(address) != (address < 0xA000 ? 0x76 : 0))
                changes[address] = rig.Read(address);
        }
        EXPECT_EQ(changes, test.changes);
    }
}

TEST(NewZealandStory, UpperHalfOfTheRomIsFourBanks) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(482));
    rig.Poke(0x18000, NumberedBlocks(4, 0x2000, kBank0));
    EXPECT_EQ(BlockAt(rig, 0x8000, 0x2000), kBank0);
    // Only the low two bits can choose among four banks: 0x17 & 3 = 3.
    rig.Write(0xA000, 0x17);
    EXPECT_EQ(BlockAt(rig, 0x8000, 0x2000), kBank0 + 3);
}

TEST(TigerHeli, ReadyByteAndNmiWaitForTheWarmUp) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(345));
    const auto runPeriods = [&](int count) { rig.Render(count * 0.00555); };
    // The ready byte has to appear between 90 and 102 periods, which is 0.50 s to 0.57 s.
    runPeriods(90);
    EXPECT_EQ(rig.Read(0xC801), 0);
    runPeriods(12);
    EXPECT_EQ(rig.Read(0xC801), 0xAA);

    rig.Write(0xC801, 0);
    // 290 periods have passed after this call and 302 after the next, so the first NMI falls
    // between about 1.61 s and 1.68 s.
    runPeriods(188);
    EXPECT_THAT(rig.interrupts, IsEmpty());
    runPeriods(12);
    EXPECT_THAT(rig.interrupts, testing::Contains(kNmi));

    rig.interrupts.clear();
    runPeriods(20);
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), 20, 1);
    // The program cleared the ready byte above, and it must not be set a second time.
    EXPECT_EQ(rig.Read(0xC801), 0);
}

TEST(FairyLandStory, WaveAndVolumeLatchOfTheMsm5232) {
    for (const auto& [id, chip, latch, wave] : {std::tuple(543, 0xCA00, 0xCC00, Bytes{0x11, 0x11, 0xEE, 0xEE}),
                                                {541, 0x8010, 0x8020, {0x11, 0x11, 0xEE, 0xEE}},
                                                {545, 0xC900, 0xCA00, {254, 127, 127, 0}}}) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        const CImageView image = rig.Image();
        // The first and last byte of each half of the wave ROM: two levels for 543 and 541, a fall
        // from 254 through 127 to 0 for 545.
        EXPECT_EQ((Bytes{image[0x10000], image[0x17FFF], image[0x18000], image[0x1FFFF]}), wave);

        // A step of the volume is 0.875 dB.
        Msm5232(chip)(rig);
        // This stretch is thrown away, so that the level is taken from a note that already sounds.
        rig.Render(0.02);
        const Samples loud = Left(rig.Render(0.02));
        rig.Write(latch, 0x5F);
        rig.Render(0.03);
        // The high nibble of 0x5F is 5, ten steps under 15, and ten steps make 8.75 dB.
        EXPECT_NEAR(DecibelsOver(loud, Left(rig.Render(0.02))), 10 * 0.875, 0.5);
        EXPECT_EQ(rig.Read(latch) | rig.Read(chip), 0);
    }
}

} // namespace
} // namespace vorna::test
