/*
 * Checks boards that play through an SCC, 007232 chips or both. After the wiring table, two tests
 * look at Hexion, where a stub laid over the ROM's first page starts the driver and passes it
 * commands from inside the interrupt, first by running it and then by its bytes. The last one
 * checks the gate of Main Stadium's NMI.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// 9C sets the banks of both chips: bits 2 and 3 hold 3, for 0x10000 + 3 * 0x20000 on the first
// chip, and bits 4 and 5 hold 1, for 0x90000 + 0x20000 on the second.
const Voice kFirstOfPair = After({{0x9000, 0x9C}}, K007232(0xA000, 0x70000, 1));
const Voice kSecondOfPair = After({{0x9000, 0x9C}}, K007232(0xB000, 0xB0000, 0));

// clang-format off
const BoardRow kRows[] = {
    {.name = "CityBomber", .id = 20, .arrives = {0xD000}, .interrupt = kIrq,
     .voices = {Opl(0xA000), After({{0xC000, 0x0D}}, K007232(0xB0F0, 0x70000, 1)), Scc(0x9800)}},
    {.name = "Hexion", .id = 72, .prepare = [](CBoardRig& rig) { rig.Run(0.005); }, // clear of the timer's IRQ
     .arrives = {0x0040}, .stopCode = 0xFF, .voices = {Scc(0xE800), Msm6295(0xF200, 0x30000)}},
    {.name = "MainStadium", .id = 77, .arrives = {0xD000}, .interrupt = kIrq, .voices = {kFirstOfPair, kSecondOfPair}},
    {.name = "Spy", .id = 35, .arrives = {0xD000}, .interrupt = kIrq,
     .voices = {Opl(0xC000, {.interrupt = kNmi}), kFirstOfPair, kSecondOfPair}},
};
// clang-format on

VORNA_WIRING(KonamiSccAnd007232, kRows);

TEST(Hexion, PatchStartsEachSongOnceWhileTheDriverKeepsTicking) {
    Bytes rom(0x8000, 0x76); // halt
    const auto put = [&rom](int address, const Bytes& code) { std::ranges::copy(code, rom.begin() + address); };
    // HL moves on from A000, so each start leaves its song number in a new byte, and E counts the
    // ticks. The stub must not disturb either.
    put(0x0314, {0x21, 0x00, 0xA0, 0xFB, 0x18, 0xFE}); // ld hl,$A000 / ei / jr $
    put(0x5DDE, {0x77, 0x23, 0xC3, 0x80, 0x00});       // ld (hl),a / inc hl / jp $0080
    put(0x0080, {0xC9});                               // ret
    put(0x6241, {0x1C, 0xED, 0x53, 0x00, 0xB0, 0xC9}); // inc e / ld ($B000),de / ret

    CBoardRig rig;
    ASSERT_TRUE(rig.Start(72, {{"122jab01.bin", rom}}));
    rig.host.SetStartDelay(0, false);
    rig.host.SendCommand(0x81);
    rig.Render(0.1);
    const int ticks = rig.Read(0xB000);
    rig.host.StopSound();
    rig.Render(0.096);
    // The command and the stop code FF were each started once, since the third byte is still 0. 6
    // ticks in 96 ms are 16 ms each.
    EXPECT_THAT(rig.Image().Slice(0xA000, 3), testing::ElementsAre(0x81, 0xFF, 0x00));
    EXPECT_EQ(static_cast<u8>(rig.Read(0xB000) - ticks), 6);
}

TEST(Hexion, FirstPageIsTheRomsWithTheStubOverIt) {
    Bytes rom(0x8000);
    for (std::size_t i = 0; i < rom.size(); ++i)
        rom[i] = static_cast<u8>(i ^ 0xA5);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(72, {{"122jab01.bin", rom}}));
    EXPECT_THAT(rig.Image().Slice(0x0000, 9),
                ElementsAreArray<u8>({0xF3, 0xED, 0x56, 0x31, 0x00, 0xC0, 0xC3, 0x14, 0x03}));
    // call $6241 / ei / reti comes first. A song start follows at 3E, with the number at 40, and
    // then writes ei and reti back over 3B to 3D.
    EXPECT_THAT(rig.Image().Slice(0x0038, 30),
                ElementsAreArray<u8>({0xCD, 0x41, 0x62, 0xFB, 0xED, 0x4D, 0xF3, 0x3E, 0x00, 0xCD,
                                      0xDE, 0x5D, 0x3E, 0xED, 0x32, 0x3C, 0x00, 0x3E, 0x4D, 0x32,
                                      0x3D, 0x00, 0x3E, 0xFB, 0x32, 0x3B, 0x00, 0xFB, 0xED, 0x4D}));
    for (const int address : {0x09, 0x37, 0x56, 0xFF, 0x100})
        EXPECT_EQ(rig.Read(address), rom[address]) << std::hex << address;

    // A command that the next interrupt has not yet taken gives way to the one after it.
    rig.Deliver(0x12);
    // A delivery puts three NOPs over ei and reti, so the next interrupt runs on into the song
    // start.
    rig.Deliver(0x34);
    EXPECT_THAT(rig.Image().Slice(0x003B, 6), ElementsAre(0x00, 0x00, 0x00, 0xF3, 0x3E, 0x34));
}

TEST(MainStadium, NmiComesOnlyWhileTheGateIsOpen) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(77));
    for (const int gate : {0x01, 0x00, 0x80}) {
        rig.Write(0xF000, gate);
        rig.interrupts.clear();
        rig.Render(0.01);
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), gate ? 5 : 0, 1) << "gate " << gate;
    }
}

} // namespace
} // namespace vorna::test
