/*
 * Checks two Video System boards that share a sound chip but differ in their ports: kRows gives
 * the wiring, and one test the state of latch and bank after a start.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// All four sound sources of one chip; the ADPCM parts read from separate places in the image.
std::vector<Voice> Opnb(Place chip) {
    return {Opn(chip, {.interrupt = kIrq}), Psg(chip), AdpcmA(chip, 0x450000), AdpcmB(chip, 0x50000)};
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "TurboForce", .id = 1970, .arrives = {Port(0x14)}, .interrupt = kNmi, .stopCode = 5,
     .voices = Opnb(Port(0x18))},
    {.name = "AeroFighters", .id = 1971, .arrives = {Port(0x0C)}, .interrupt = kNmi, .stopCode = 5,
     .voices = Opnb(Port(0x00))},
};
// clang-format on

VORNA_WIRING(VideoSystem, kRows);

TEST(TurboForce, StartsOnBank1WithAStopInTheLatch) {
    const Bytes program = RandomBytes(0x20000, 1);
    for (const auto& [id, name, commandPort, bankPort] :
         {std::tuple{1970, "TFRC6.BIN", 0x14, 0x00}, {1971, "2.153", 0x0C, 0x04}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id, {{name, program}}));
        EXPECT_EQ(rig.Read(Port(commandPort)), 5);
        EXPECT_EQ(rig.Read(0x77FF), program[0x77FF]);
        // Bank 1 makes the window at 0x8000 continue the fixed half.
        EXPECT_EQ(rig.Read(0x8123), program[0x8123]);

        rig.Write(Port(bankPort), 3);
        // Bank 3 starts at 3 * 0x8000 = 0x18000.
        EXPECT_EQ(rig.Read(0x8123), program[0x18123]);
    }
}

} // namespace
} // namespace vorna::test
