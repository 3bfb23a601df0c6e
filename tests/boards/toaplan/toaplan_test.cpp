/*
 * Checks the Toaplan boards: kRows gives their wiring for VORNA_WIRING, and one test times the
 * ready byte that two of them show to the program.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "Daisenpu", .id = 308, .arrives = {0xC000}, .stopCode = 0xFE,
     .voices = {Opm(0xE000, {.interrupt = kIrq}), Opm(0xE000, {.status = 0x9000})}},
    {.name = "Pyros", .id = 312, .arrives = {0xC000}, .stopCode = 0xFE, .voices = {Opl(Port(0x00))}},
    {.name = "SnowBros", .id = 305, .prepare = [](CBoardRig& rig) { EXPECT_EQ(rig.Read(Port(0x04)), 0xFF); },
     .arrives = {Port(0x04)}, .interrupt = kNmi, .stopCode = 0xFE, .voices = {Opl(Port(0x02), {.interrupt = kIrq})}},
    {.name = "ZeroWing", .id = 300, .arrives = {0x8000}, .stopCode = 0xFE,
     .voices = {Opl(Port(0xA8), {.interrupt = kIrq})}},
};
// clang-format on

VORNA_WIRING(Toaplan, kRows);

TEST(ZeroWing, ReadyByteComesOnceAfter50Milliseconds) {
    for (const auto& [id, address] : Writes{{300, 0x8001}, {312, 0xC002}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        rig.Render(0.048);
        // The byte is still 0 at 48 ms and must be there at 52 ms.
        EXPECT_EQ(rig.Read(address), 0);
        rig.Render(0.004);
        EXPECT_EQ(rig.Read(address), 0xAA);
        rig.Write(address, 0);
        // 110 ms is more than two further waits of 50 ms, so a timer that repeats would set the
        // byte again.
        rig.Render(0.11);
        EXPECT_EQ(rig.Read(address), 0);
    }
}

} // namespace
} // namespace vorna::test
