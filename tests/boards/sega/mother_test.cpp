/*
 * Checks boards with two SN76496 chips, whose commands raise an NMI while a timer raises IRQs.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "Mother", .id = 770, .arrives = {0xE000, 0xFFFF}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Sn76496(0xA000), Sn76496(0xC003)}},
};
// clang-format on

VORNA_WIRING(SegaMother, kRows);

TEST(Mother, SecondChipIsAnOctaveHigher) {
    // At a divider of 32 * 254 the clocks give about 246 and 492 Hz.
    for (const auto& [chip, clock] : {std::pair{0xA003, 2e6}, {0xC000, 4e6}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(755));
        Sn76496(chip)(rig);
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.1))), clock / (32 * 254), 1);
    }
}

TEST(Mother, IdlesOnTheStopCodeWhileTheTimerRuns) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(770));
    // The program's write must not replace the stop code that it reads.
    rig.Write(0xFFFF, 0x12);
    EXPECT_EQ(rig.Read(0xFFFF), 0xFF);
    // 100 interrupts in 0.415 seconds are one every 4.15 ms.
    rig.Run(0.415);
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), 100, 1);
}

} // namespace
} // namespace vorna::test
