/*
 * Checks the command latch and timer interrupt of the Nichibutsu boards. Their program reads a
 * command shifted left by one, so the table rows share a fetch function that undoes the shift. The
 * tests below look at the raw port instead, where bit 0 and the moment of clearing differ from
 * board to board.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

int ShiftedCommand(CBoardRig& rig) {
    return rig.Read(Port(0x06)) >> 1;
}

const FmWiring kUnread{.readable = false};

// clang-format off
const BoardRow kRows[] = {
    {.name = "Cop01", .id = 913, .interrupt = kIrq, .fetch = ShiftedCommand, .stopCode = 0x2F,
     .voices = {Psg(Port(0x00)), Psg(Port(0x02)), Psg(Port(0x04))}},
    {.name = "TerraCresta", .id = 900, .fetch = ShiftedCommand, .stopCode = 0x7E,
     .voices = {Opl(Port(0x00), kUnread), Dac(Port(0x02)), Dac(Port(0x03))}},
    {.name = "TerraCrestaPsg", .id = 901, .fetch = ShiftedCommand, .stopCode = 0x7E,
     .voices = {Opn(Port(0x00), kUnread), Psg(Port(0x00))}},
    {.name = "TerraForce", .id = 902, .fetch = ShiftedCommand, .stopCode = 0x3E, .voices = {Opl(Port(0x00), kUnread)}},
};
// clang-format on

VORNA_WIRING(Nichibutsu, kRows);

TEST(Cop01, TimerSetsTheBitThatAReadClears) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(913));
    // Clears a timer bit that may already be set, so that the 0x1B below stems from the wait: 0x0D
    // shifted left is 0x1A, plus the bit.
    rig.Read(Port(0x06));
    rig.Render(0.0081);
    rig.Deliver(0x0D);
    EXPECT_EQ(rig.Read(Port(0x06)), 0x1B);
    EXPECT_EQ(rig.Read(Port(0x06)), 0x1A);

    // 0x8D shifted left is 0x11A, of which a byte keeps 0x1A.
    rig.Deliver(0x7FFFFF8D);
    EXPECT_EQ(rig.Read(Port(0x06)), 0x1A) << "a byte, whatever the code";
}

TEST(TerraCresta, CommandStaysUntilItIsAcknowledged) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(900));
    rig.Deliver(0x7FFFFF65);
    // 0x65 shifted left with bit 0 set. Reading changes nothing here; a read of port 0x04 clears
    // the whole latch.
    EXPECT_EQ(rig.Read(Port(0x06)), 0xCB);
    EXPECT_EQ(rig.Read(Port(0x06)), 0xCB);
    EXPECT_EQ(rig.Read(Port(0x04)), 0);
    EXPECT_EQ(rig.Read(Port(0x06)), 0);
}

// The program counts its interrupts.
TEST(TerraCresta, InterruptsBeginAfter130MillisecondsAtOneIn130Microseconds) {
    Bytes rom = {0x31, 0x00, 0xF9, 0xED, 0x56, 0xFB, 0x18, 0xFD}; // ld sp,$F900 / im 1 / idle: ei / jr idle
    // Interrupt mode 1 calls address 0x38, so the handler has to start exactly there.
    rom.resize(0x38);
    rom.insert(rom.end(), {0x21, 0x00, 0xFA, 0x34, 0xC9}); // ld hl,$FA00 / inc (hl) / ret
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(902, {{"terrafor.001", rom}}));
    rig.Render(0.129);
    EXPECT_EQ(rig.Read(0xFA00), 0);
    // 143 ms in all leave 13 ms after the first 130, or about 100 interrupts of 130 microseconds,
    // which one byte can still count.
    rig.Render(0.014);
    EXPECT_NEAR(rig.Read(0xFA00), 99, 2);
}

} // namespace
} // namespace vorna::test
