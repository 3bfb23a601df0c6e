/*
 * Checks two Jaleco boards that take their commands in different ways. CityConnection reads them
 * through the I/O ports of its YM2203, GingaNinkyoden from a latch at 0x1800 with an NMI. The
 * table covers commands and voices, and the tests add the second command port, the periodic IRQ,
 * the one-shot timer and the two-part stop.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

int SsgPort(CBoardRig& rig, int reg) {
    rig.Write(0x6000, reg);
    return rig.Read(0x6001);
}

void Y8950Adpcm(CBoardRig& rig) {
    rig.Poke(0x10000 + 0x400, AdpcmWave(0x2000));
    // Start address 0x0020 counts in 32 bytes and so meets the wave poked at 0x400. Register 7
    // comes last because its top bit starts the playback, which needs the addresses, rate and
    // volume in place.
    RegisterPair(0x2000).Write(rig, {{0x09, 0x20},
                                     {0x0A, 0x00},
                                     {0x0B, 0xFF},
                                     {0x0C, 0x00},
                                     {0x10, 0x00},
                                     {0x11, 0x40},
                                     {0x12, 0xFF},
                                     {0x07, 0xA0}});
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "CityConnection", .id = 803, .fetch = [](CBoardRig& rig) { return SsgPort(rig, 14); }, .stopCode = 0xFF,
     .voices = {Psg(0x4000), Opn(0x6000), Psg(0x6000)}},
    {.name = "GingaNinkyoden", .id = 805, .arrives = {0x1800}, .interrupt = kNmi, .stopCode = {},
     .voices = {Opl(0x2000), Y8950Adpcm, Psg(0x2800)}},
};
// clang-format on

VORNA_WIRING(Jaleco, kRows);

TEST(CityConnection, HighCommandsGoToTheOtherPort) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(803));
    EXPECT_EQ(SsgPort(rig, 15), 0xFF);
    rig.Deliver(0x20);
    // Bit 8 picks port 15 and is dropped, leaving 0x05.
    rig.Deliver(0x105);
    EXPECT_EQ(SsgPort(rig, 14), 0x20);
    EXPECT_EQ(SsgPort(rig, 15), 0x05);

    rig.interrupts.clear();
    rig.Render(0.166);
    // Comparing the whole list also rules out any other kind of interrupt.
    EXPECT_EQ(rig.interrupts, std::vector(10, kIrq));
}

TEST(GingaNinkyoden, TimerFiresOnceForEachStart) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(805));
    rig.Write(0x0802, 10);
    // Bit 7 is clear here, so the timer must stay still for these 10 ms. The 0x80 below starts it,
    // and it fires between 2.8 and 3.0 ms later.
    rig.Write(0x0800, 0x7F);
    rig.Render(0.01);
    rig.Write(0x0800, 0x80);
    rig.Render(0.0028);
    EXPECT_TRUE(rig.interrupts.empty());
    rig.Render(0.0002);
    EXPECT_EQ(rig.interrupts, std::vector{kIrq});
    rig.Render(0.01);
    EXPECT_EQ(rig.interrupts, std::vector{kIrq});
}

TEST(GingaNinkyoden, StopIsTwoCommands) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(805));
    rig.DeliverStop();
    for (const int code : {0xA0, 0x00}) {
        // Each code has its own NMI, and one render of 17 ms may bring just one of them.
        rig.interrupts.clear();
        rig.Render(0.017);
        EXPECT_EQ(rig.interrupts, std::vector{kNmi});
        EXPECT_EQ(rig.Read(0x1800), code);
    }
}

} // namespace
} // namespace vorna::test
