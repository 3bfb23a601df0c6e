/*
 * Checks the Tecmo boards, whose MSM5205 samples are started by writing a start page and an end
 * page. kRows gives the wiring for VORNA_WIRING, and the sample voices defined above it serve both
 * the table and the tests. The tests measure how long a sample sounds, when it stays silent and on
 * which side it is heard.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

constexpr int kGeminiWing = 580;
constexpr int kTecmoBowl = 586;

// A page is 0x100 bytes. Start 0x12 is offset 0x1200, and the end page 0x13 is included, so 0x200
// bytes play. The ROM lies at 0x10000 in the image, hence 0x11200.
const Voice kGeminiSample = Msm5205({{0xC000, 0x12}, {0xC400, 0x13}, {0xC800, 0x0F}}, 0x11200);
// Sample 0 has its ROM at 0x20000 and sample 1 at 0x10000; both play from page 0x12.
const Voice kBowlSample0 = Msm5205({{0xE000, 0x13}, {0xE002, 0x12}}, 0x21200);
const Voice kBowlSample1 = Msm5205({{0xE001, 0x13}, {0xE003, 0x12}}, 0x11200);

// clang-format off
const BoardRow kRows[] = {
    {.name = "EuroLeague", .id = 584, .arrives = {0xF800}, .interrupt = kIrq, .stopCode = 0xFF,
     .voices = {Opn(0xE800), Opn(0xEC00), Psg(0xE800), Psg(0xEC00)}},
    {.name = "FinalStarforce", .id = 583, .arrives = {0xFC08}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opm(0xFC04, {.interrupt = kIrq}), Msm6295(0xFC00, 0x10000)}},
    {.name = "GeminiWing", .id = kGeminiWing, .arrives = {0xC000}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opl(0xA000, {.interrupt = kIrq}), kGeminiSample}},
    {.name = "NinjaGaiden", .id = 582, .arrives = {0xFC20}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opn(0xF810, {.status = 0xF811, .interrupt = kIrq}), Opn(0xF820, {.status = 0xF821, .interrupt = kIrq}),
                Psg(0xF810), Psg(0xF820), Msm6295(0xF800, 0x10000)}},
    {.name = "TecmoBowl", .id = kTecmoBowl, .arrives = {0xE010}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opl(0xD000, {.interrupt = kIrq}), Opl(0xD800, {.interrupt = kIrq}), kBowlSample0, kBowlSample1}},
    {.name = "WorldCup90", .id = 585, .arrives = {0xFC10}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opn(0xF800, {.interrupt = kIrq}), Opn(0xF802, {.interrupt = kIrq}), Psg(0xF800), Psg(0xF802)}},
};
// clang-format on

VORNA_WIRING(Tecmo, kRows);

TEST(GeminiWing, SampleLastsFromItsStartToItsEndAndLeavesTheCommand) {
    CBoardRig rig;
    // The wave fills the ROM beyond the sample, so the silence below comes from the end page and
    // not from missing data.
    ASSERT_TRUE(rig.StartHalted(kGeminiWing, {{"GW01-6A.ROM", AdpcmWave(0x8000)}}));
    rig.Deliver(kCommand);
    kGeminiSample(rig);
    rig.Render(0.12); // 512 bytes at 4 kHz
    // 512 / 4000 is 0.128 s: the sample still sounds up to 0.125 s and must be silent from 0.145 s
    // on.
    EXPECT_GT(RmsOf(Left(rig.Render(0.005))), 1000);
    rig.Render(0.02);
    EXPECT_LT(RmsOf(Left(rig.Render(0.02))), 10);
    // A write to this address sets the start page and a read gives the command, so the 0x12 from
    // the voice must not show.
    EXPECT_EQ(rig.Read(0xC000), kCommand);
}

TEST(GeminiWing, NothingPlaysUntilTheEndLiesAboveTheStart) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kGeminiWing, {{"GW01-6A.ROM", AdpcmWave(0x100)}}));
    rig.Write(0xC800, 0x0F);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.02))), 0);

    // End page 0 puts the end at 0x100, above the start at 0.
    rig.Write(0xC400, 0x00);
    rig.Write(0xC800, 0x0F);
    EXPECT_GT(RmsOf(Left(rig.Render(0.02))), 1000);
    // Lets the 0x100 bytes, 64 ms, run out before the next try.
    rig.Render(0.1);

    // Start page 1 is 0x100, equal to the end, so nothing is left to play.
    rig.Write(0xC000, 0x01);
    rig.Write(0xC800, 0x0F);
    EXPECT_LT(RmsOf(Left(rig.Render(0.02))), 10);
}

TEST(TecmoBowl, EachSideHasItsFmChipAndItsSampleLevels) {
    enum Side { kNeither, kLeft, kRight };
    // 0xE004 sets the levels on the right and 0xE005 those on the left, with the nibbles crossed:
    // sample 0 has the high one on the right and the low one on the left, sample 1 the reverse.
    const std::pair<Voice, Side> cases[] = {
        {Opl(0xD000), kRight},
        {Opl(0xD800), kLeft},
        {After({{0xE004, 0xF0}}, kBowlSample0), kRight},
        {After({{0xE004, 0xF0}}, kBowlSample1), kNeither},
        {After({{0xE004, 0x0F}}, kBowlSample1), kRight},
        {After({{0xE005, 0x0F}}, kBowlSample0), kLeft},
        {After({{0xE005, 0xF0}, {0xE004, 0x00}}, kBowlSample1), kLeft},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(kTecmoBowl));
        row.first(rig);
        rig.Run(0.02);
        EXPECT_EQ(RmsOf(Left(rig.heard)) > 200, row.second == kLeft);
        EXPECT_EQ(RmsOf(Right(rig.heard)) > 200, row.second == kRight);
    }
}

TEST(FinalStarforce, StartsWithAStop) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(593));
    EXPECT_EQ(rig.Read(0xFC08), 0xFF);
}

} // namespace
} // namespace vorna::test
