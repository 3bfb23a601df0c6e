/*
 * Describes three sound boards as rows of data and passes them to the wiring checks, then tests
 * title 1501 more closely. A row gives the place where a command is read, the interrupt that
 * announces it, the stop code and the voices. The closer tests start the title halted, so they act
 * as its sound program on the bus.
 */
#include "boards/rom_banks.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "AirGallet", .id = 1501, .arrives = {Port(0x30), {Port(0x40), 0}}, .interrupt = kNmi, .stopCode = 0x1F,
     .voices = {Opm(Port(0x50), {.interrupt = kIrq}), Msm6295(Port(0x60), 0xD0000),
                After({{Port(0x70), 2}}, Msm6295(Port(0x60), 0x110000)),
                After({{Port(0xC0), 3}}, Msm6295(Port(0x80), 0x350000))}},
    {.name = "MazingerZ", .id = 1502, .prepare = [](CBoardRig& rig) { EXPECT_EQ(rig.Read(Port(0x30)), 0x55); },
     .arrives = {Port(0x30)}, .interrupt = kNmi, .stopCode = 0x1F,
     .voices = {Opn(Port(0x50), {.status = Port(0x52)}), Psg(Port(0x50))}},
    {.name = "Ultraman", .id = 1500, .arrives = {0xC000}, .interrupt = kNmi, .stopCode = 0xF0,
     .voices = {Opm(0xF000), Msm6295(0xE000, 0x10000)}},
};
// clang-format on

VORNA_WIRING(Banpresto, kRows);

// Each bank is two halves of 0x20000 bytes. Bank 3 of the first area starts at 0x90000 + 3 *
// 0x40000 = 0x150000: its last byte in block 3 is at 0x16FFFF, and the one in block 0 at 0x18FFFF.
TEST(AirGallet, EachSampleBankIsItsBlockAndThenTheFirst) {
    const Bytes rom = NumberedBlocks(16, 0x20000);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1501, {{"ag-u48", rom}, {"ag-u47", rom}}));
    for (const int area : {0x90000, 0x290000}) {
        for (int bank = 0; bank < 8; ++bank) {
            EXPECT_EQ(rig.Image()[area + bank * 0x40000 + 0x1FFFF], bank);
            EXPECT_EQ(rig.Image()[area + bank * 0x40000 + 0x3FFFF], 0);
        }
    }
}

// The 0x45 goes first so that the 0 read later from port 0x30 shows that the high command replaced
// it there.
TEST(AirGallet, HighCommandsGoToTheOtherLatchAndTheRamIsMirrored) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1501));
    rig.Deliver(0x45);
    rig.Deliver(0x123);
    EXPECT_EQ(rig.Read(Port(0x30)), 0);
    EXPECT_EQ(rig.Read(Port(0x40)), 0x23);

    // The mirrors lie 0x2000 apart, and both directions are tried: 0xE123 shows at 0xC123, and
    // 0xDFFF at 0xFFFF.
    rig.Write(0xE123, 1);
    rig.Write(0xDFFF, 2);
    EXPECT_EQ(rig.Read(0xC123), 1);
    EXPECT_EQ(rig.Read(0xFFFF), 2);
}

} // namespace
} // namespace vorna::test
