/*
 * Checks how one board splits a sound code over its latch registers and how its program window is
 * switched. The codes go in through Deliver and are read back at the addresses that the sound CPU
 * uses.
 */
#include "boards/rom_banks.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "Raiden2", .id = 1961, .prepare = [](CBoardRig& rig) { rig.Write(0x4012, 1); },
     .arrives = {0x4010, {0x4011, 0x80}, {0x4012, 0}}, .interrupt = {IRQKIND_DATA, 0xDF}, .stopCode = 0xFF,
     .voices = {Opm(0x4008, {.interrupt = {IRQKIND_DATA, 0xD7}}), Msm6295(0x6000, 0x30000), Msm6295(0x6002, 0xB0000)}},
};
// clang-format on

VORNA_WIRING(Seibu, kRows);

TEST(Raiden2, HighByteChoosesTheFunctionAndACodeWithoutOneDoesNothing) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1965));
    for (const auto& [code, function] : Writes{{0x104, 0x81}, {0x3FF, 0x82}, {0x805, 0xD0}, {0x9FF, 0x90}}) {
        rig.Deliver(code);
        EXPECT_EQ(rig.Read(0x4011), function);
    }
    // 0xFF is the low byte of 0x9FF, the last code that had a function, so the latch still holds
    // what it held before.
    for (const int code : {0xA00, -2}) {
        rig.Deliver(code);
        EXPECT_TRUE(rig.interrupts.empty());
        EXPECT_EQ(rig.Read(0x4010), 0xFF);
    }
}

TEST(Raiden2, WindowShowsEitherHalfOfTheProgram) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1961, {{"Snd", NumberedBlocks(4, 0x4000)}}));
    // The blocks are 16 KB each and numbered from 0, so the window ends in block 3 for the upper
    // half and in block 1 for the lower.
    EXPECT_EQ(rig.Read(0xFFFF), 3);
    rig.Write(0x401A, 1);
    EXPECT_EQ(rig.Read(0xFFFF), 1);
    rig.Write(0x401A, 0xFF);
    EXPECT_EQ(rig.Read(0xFFFF), 0) << "past the image";
}

} // namespace
} // namespace vorna::test
