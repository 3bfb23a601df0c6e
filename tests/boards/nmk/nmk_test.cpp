/*
 * Checks boards that mostly pair two OPN chips, at ports 0x00 and 0x80, and one with a single OPN
 * and two MSM6295. The rows state which chip's interrupt reaches the CPU. The tests add the boards
 * where a chip does not interrupt, and a program whose opcodes and data come from different halves
 * of its ROM.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

std::vector<Voice> OpnPair(Interrupt first, Interrupt second) {
    return {Opn(Port(0x00), {.interrupt = first}), Psg(Port(0x00)), Opn(Port(0x80), {.interrupt = second}),
            Psg(Port(0x80))};
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "Argus", .id = 800, .arrives = {0xC000}, .voices = OpnPair(kIrq, kIrq)},
    {.name = "Butasan", .id = 806, .arrives = {0xE000}, .voices = OpnPair({}, {})},
    {.name = "Psychic5", .id = 802, .arrives = {0xE000}, .voices = OpnPair(kIrq, kIrq)},
    {.name = "Valtric", .id = 801, .arrives = {0xC000}, .voices = OpnPair(kIrq, kIrq)},
    {.name = "ThunderDragon2", .id = 2011, .arrives = {0xF000},
     .voices = {Opn(Port(0x00), {.interrupt = kIrq}), Psg(Port(0x00)),
                After({{Port(0x90), 0x31}, {Port(0x91), 2}}, Msm6295(Port(0x80), 0x140000)),
                After({{Port(0x94), 0x23}, {Port(0x90), 2}}, Msm6295(Port(0x88), 0x260000))}},
    {.name = "UplNinjaKid2", .id = 1801, .arrives = {0xE000}, .voices = OpnPair(kIrq, {})},
};
// clang-format on

VORNA_WIRING(Nmk, kRows);

TEST(Butasan, LatchStartsEmptyAndOnlyTheClockInterrupts) {
    CBoardRig rig;
    // A ROM full of 0xFF makes sure that the zero read below comes from the latch.
    ASSERT_TRUE(rig.StartHalted(806, {{"buta-01.bin", Bytes(0x10000, 0xFF)}}));
    EXPECT_EQ(rig.Read(0xE000), 0);
    Opn(Port(0x00))(rig);
    rig.interrupts.clear();
    // 0x15 loads, enables and resets timer A, which would interrupt if the chip were connected.
    // Exactly ten in 61 ms leaves just the board's clock, at about 6 ms each.
    RegisterPair(Port(0x00)).Write(rig, {{0x27, 0x15}});
    rig.Render(0.061);
    EXPECT_EQ(rig.interrupts, std::vector(10, kIrq));
}

TEST(NinjaKid2, SecondChipDoesNotInterrupt) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1801));
    Opn(Port(0x80))(rig);
    EXPECT_TRUE(rig.interrupts.empty());
}

TEST(NinjaKid2, SplitProgramReadsItsDataFromTheUpperHalf) {
    Bytes rom(0x10000);
    rom[0x0100] = 1;
    rom[0x8100] = 2;
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1800, {{"nk2_06.bin", rom}}));
    // An opcode fetch at 0x0100 sees the lower half, while a data read at the same address sees
    // what lies at 0x8100.
    EXPECT_EQ(rig.host.GetCpuSlot(0).bus.FetchOpcode(0x0100), 1);
    EXPECT_EQ(rig.Read(0x0100), 2);
    EXPECT_EQ(rig.Read(0x8100), 2);
}

} // namespace
} // namespace vorna::test
