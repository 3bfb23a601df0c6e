// The program banks and the periodic interrupts of the Konami boards.

#include "boards/rom_banks.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vorna::test {
namespace {

// Each case names the bank seen at 0x8000 after the start, then a value for the select register
// and the bank it must bring. Most values have bits set beyond the bank number: 0x17 gives 7 and
// 0xFF gives 15 on boards with four bank bits, while 0x13 gives 19 where five count.
TEST(Konami, ProgramBanks) {
    const struct {
        int id;
        const char* file;
        int bankSize, firstBank, select, value, bank;
    } cases[] = {
        {33, "simp_g03.rom", 0x4000, 2, 0xFE00, 0x0B, 3}, {51, "f5", 0x4000, 0, 0xF800, 0xFF, 15},
        {60, "6b", 0x4000, 0, 0xF800, 0x17, 7},           {55, "247.a05", 0x4000, 0, 0xF800, 0x1C, 12},
        {17, "4e.bin", 0x4000, 0, 0xF800, 0x13, 19},      {54, "065a01.bin", 0x4000, 0, 0xF800, 0x11, 17},
        {72, "122jab01.bin", 0x2000, 4, 0xF480, 0x13, 3},
    };
    for (const auto& [id, file, bankSize, firstBank, select, value, bank] : cases) {
        SCOPED_TRACE(file);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id, {{file, NumberedBlocks(20, bankSize, kBank0)}}));
        EXPECT_EQ(BlockAt(rig, 0x8000, bankSize), kBank0 + firstBank);
        rig.Write(select, value);
        EXPECT_EQ(BlockAt(rig, 0x8000, bankSize), kBank0 + bank);
        // The lower part of the program is fixed and must still show block 0 after the switch.
        EXPECT_EQ(rig.Read(0x0123), kBank0);
    }
}

TEST(Konami, PeriodicInterrupts) {
    const struct {
        int id;
        Interrupt interrupt;
        double milliseconds;
        // Zero means that the interrupt needs no enabling.
        int gate = 0; // where bit 2 enables it
    } cases[] = {
        {46, kNmi, 1.03}, {33, kNmi, 2.07},         {62, kNmi, 2.07},         {61, kIrq, 16},    {49, kNmi, 2.00},
        {60, kNmi, 2.07}, {59, kNmi, 2.05},         {71, kNmi, 2.00},         {75, kFirq, 2.00}, {72, kIrq, 16},
        {3, kNmi, 16.6},  {30, kNmi, 1.97, 0xE000}, {77, kNmi, 2.00, 0xF000}, {42, kIrq, 0.23},
    };
    for (const auto& [id, interrupt, milliseconds, gate] : cases) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        if (gate) {
            // These 10 ms would hold about five periods of the gated timers, so an empty list
            // shows that they wait for the bit.
            rig.Render(0.01);
            EXPECT_TRUE(rig.interrupts.empty());
            rig.Write(gate, 0x04);
        }
        rig.Render(0.5);
        // A period of 2.00 ms, for example, must give 250 interrupts in the half second.
        EXPECT_NEAR(std::ranges::count(rig.interrupts, interrupt), 500 / milliseconds, 1.5);
    }
}

} // namespace
} // namespace vorna::test
