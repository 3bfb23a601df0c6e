/*
 * Checks the Technos boards. kRows lists the wiring of five of them for VORNA_WIRING, and two
 * further tests look at where ROM files end up in the rig's image. Those load files with chosen
 * contents and compare the image from 0x10000 on.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// CheckTimer skips the status for these chips, so the FIRQ is the only sign of their timer.
const FmWiring kWriteOnlyToFirq{.readable = false, .interrupt = kFirq};

// clang-format off
const BoardRow kRows[] = {
    {.name = "DoubleDragon", .id = 2305, .arrives = {0x1000, {0x1800, 0}}, .interrupt = kIrq, .stopCode = 0xFF,
     .voices = {Opm(0x2800, {.interrupt = kFirq})}},
    {.name = "DoubleDragon2", .id = 2306, .arrives = {0xA000}, .interrupt = kNmi,
     .voices = {Opm(0x8800, {.interrupt = kIrq}), Msm6295(0x9800, 0x10000)}},
    {.name = "DoubleDragon3", .id = 2307, .arrives = {0xE000}, .interrupt = kNmi,
     .voices = {Opm(0xC800), Msm6295(0xD800, 0x10000), Msm6295(0xE800, 0x50000)}},
    {.name = "Renegade", .id = 2301, .arrives = {0x1000}, .interrupt = kIrq, .stopCode = 0xA1,
     .voices = {Opl(0x2800, {.status = 0x2801, .interrupt = kFirq})}},
    {.name = "XainDSleena", .id = 2302, .arrives = {0x1000}, .interrupt = kIrq, .stopCode = 0xFF,
     .voices = {Opn(0x2800, kWriteOnlyToFirq), Opn(0x3000, kWriteOnlyToFirq), Psg(0x2800)}},
};
// clang-format on

VORNA_WIRING(Technos, kRows);

TEST(DoubleDragon2, CombatribesRepairsOnlyADumpWithItsHalvesSwapped) {
    Bytes good = RandomBytes(0x40000, 1);
    std::ranges::copy(std::string_view("comb"), good.begin());
    Bytes swapped = good;
    // Puts the "comb" mark at 0x20000.
    std::ranges::rotate(swapped, swapped.begin() + 0x20000);

    CBoardRig rig;
    // A good dump must pass through unchanged. The comparison covers the length too, so nothing
    // may follow the 0x40000 bytes.
    for (const Bytes& dump : {good, swapped}) {
        ASSERT_TRUE(rig.Start(2308, {{"ct_mr8.rom", dump}}));
        EXPECT_TRUE(std::ranges::equal(rig.Image().From(0x10000), good));
    }
    // Another title keeps its dump as it is, even with the halves swapped.
    ASSERT_TRUE(rig.Start(2310, {{"bo29e2-0.bin", swapped}}));
    EXPECT_TRUE(std::ranges::equal(rig.Image().From(0x10000), swapped));
}

TEST(DoubleDragon2, SampleRomsLieOneAfterAnother) {
    CBoardRig rig;
    // The slots don't follow the file numbers: wwfs04 comes before wwfs03.
    ASSERT_TRUE(
        rig.StartHalted(2309, {{"wwfs02.bin", {1}}, {"wwfs04.bin", {2}}, {"wwfs03.bin", {3}}, {"wwfs05.bin", {4}}}));
    for (const int rom : {1, 2, 3, 4})
        EXPECT_EQ(rig.Image()[rom * 0x10000], rom);
    ASSERT_TRUE(rig.StartHalted(2304, {{"cgate53.bin", {1}}, {"cgate52.bin", {2}}}));
    EXPECT_EQ(rig.Image()[0x10000], 1);
    // The first file has a slot of 0x20000 here, twice that of 2309.
    EXPECT_EQ(rig.Image()[0x30000], 2);
}

} // namespace
} // namespace vorna::test
