/*
 * Checks two Kaneko boards whose Z80 reaches its chips, command latch and bank register through
 * I/O ports: the table covers commands and voices, the tests the bank window and the latch after a
 * start.
 */
#include "boards/rom_banks.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "AirBuster", .id = 3000, .arrives = {Port(0x06)}, .interrupt = kNmi,
     .voices = {Opn(Port(0x02), {.interrupt = kIrq}), Psg(Port(0x1202)), Msm6295(Port(0x8104), 0x30000)}},
    {.name = "HeavyUnit", .id = 351, .arrives = {Port(0x04)}, .interrupt = kNmi,
     .voices = {Opn(Port(0x02), {.interrupt = kIrq}), Psg(Port(0x1202))}},
};
// clang-format on

VORNA_WIRING(Kaneko, kRows);

TEST(Kaneko, PortZeroSelectsABankInsideTheImage) {
    for (const auto& [id, bank] : {std::pair(3000, 3), {351, 11}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Poke(0x10000, NumberedBlocks(16, 0x4000, kBank0));
        EXPECT_EQ(BlockAt(rig, 0x4000, 0x4000), kBank0 + 1);
        EXPECT_EQ(BlockAt(rig, 0x8000, 0x4000), kBank0 + 2);
        // The port number has 0xFB in its upper half, which must not matter. Of the value 0xFB the
        // first title uses three bits and gets bank 3, the second uses four and gets bank 11.
        rig.Write(Port(0xFB00), 0xFB);
        EXPECT_EQ(BlockAt(rig, 0x8000, 0x4000), kBank0 + bank);
    }
}

TEST(Kaneko, NoStartUpCommandIsSent) {
    for (const auto& [id, port] : {std::pair(3000, 0x06), {351, 0x04}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.Read(Port(port)), 0) << id;
    }
}

} // namespace
} // namespace vorna::test
