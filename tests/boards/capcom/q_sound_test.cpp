/*
 * Tests the boards that play through QSound, starting them halted and acting as their sound
 * program. The Cps2 tests find a command in shared RAM and check banks and the layout of the ROMs.
 * The StreetFighterEx tests collect a command byte by byte from port 0, one for each millisecond
 * in which an NMI came, so they first drain what the start left behind.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

// Loops a wave in one of the 64 KB banks of the sample ROMs, on voice 1.
Voice QSound(int bank) {
    // Nothing happens until the returned voice is called with a rig. For bank 1 the wave then lies
    // at 0x110000 + 0x10000 + 0x100 = 0x120100.
    return [=](CBoardRig& rig) {
        rig.Poke(0x110000 + bank * 0x10000 + 0x100, SquareWave(0x100, 0x80, 0x7F));
        for (const auto& [reg, value] :
             Writes{{0x00, bank}, {0x09, 0x100}, {0x0A, 0x1000}, {0x0C, 0x100}, {0x0D, 0x200}, {0x0E, 0x800}}) {
            // The chip must report ready before each register. The value goes out first, high byte
            // then low byte, and the register number last.
            EXPECT_EQ(rig.Read(0xD007), 0x80);
            rig.Write(0xD000, value >> 8);
            rig.Write(0xD001, value);
            rig.Write(0xD002, reg);
        }
    };
}

// What port 0 holds at each NMI of the next 16 ms.
std::vector<int> ReceivedBytes(CBoardRig& rig) {
    std::vector<int> bytes;
    for (int millisecond = 0; millisecond < 16; ++millisecond) {
        // Looks before it renders, so an NMI that Deliver has just raised counts as the first.
        // Several within one millisecond still give one byte.
        if (std::ranges::count(rig.interrupts, kNmi))
            bytes.push_back(rig.Read(Port(0)));
        // Cleared before the next millisecond, or an old NMI would be counted again.
        rig.interrupts.clear();
        rig.Run(0.001);
    }
    return bytes;
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "Cps2", .id = 230, .prepare = [](CBoardRig& rig) { rig.Run(0.001); }, // clear of the clock's interrupt
     .arrives = {{0xC000, 0}, 0xC001, {0xC00F, 0}}, .stopCode = 0xFF, .voices = {QSound(0), QSound(0x7F)}},
    {.name = "StreetFighterEx", .id = 290, .prepare = ReceivedBytes,
     .fetch = [](CBoardRig& rig) { return ReceivedBytes(rig).at(0); }, .stopCode = 0xFF, .voices = {QSound(1)}},
};
// clang-format on

VORNA_WIRING(CapcomQSound, kRows);

// The command is stored high byte first: 0x12 at 0xC000 and 0x34 at 0xC001.
TEST(Cps2, SharedRamTakesAWideCommandAndAnswersForTheMainCpu) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(233));
    EXPECT_EQ(rig.Read(0xC00F), 0xFF);
    rig.Deliver(0x1234);
    EXPECT_EQ(rig.Read(0xC000) << 8 | rig.Read(0xC001), 0x1234);

    EXPECT_EQ(rig.Read(0xCFFD), 0);
    EXPECT_EQ(rig.Read(0xCFFE), 1);
    // The answer is the complement of the byte written, 0xFF - 0x77 = 0x88, and the byte itself
    // then reads 0xFF.
    rig.Write(0xCFFF, 0x77);
    EXPECT_EQ(rig.Read(0xCFFD), 0x88);
    EXPECT_EQ(rig.Read(0xCFFF), 0xFF);
}

TEST(Cps2, BanksRunOnIntoTheSecondProgramRom) {
    const Bytes first = RandomBytes(0x20000, 1);
    const Bytes second = RandomBytes(0x20000, 2);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(252, {{"vm3_01.bin", first}, {"vm3_02.bin", second}, {"vm3_s12.bin", {0x42}}}));
    EXPECT_EQ(rig.Read(0x7FFF), first[0x7FFF]);
    EXPECT_EQ(rig.Read(0x8000), first[0x8000]);
    // Only the low four bits choose the bank: 0x13 counts as 3, and 0x8000 + 3 * 0x4000 = 0x14000.
    rig.Write(0xD003, 0x13);
    EXPECT_EQ(rig.Read(0x8000), first[0x14000]);
    // Bank 13 starts at 0x8000 + 13 * 0x4000 = 0x3C000, so 0xBFFF shows 0x3FFFF, the last byte of
    // the second 128 KB file.
    rig.Write(0xD003, 0x0D);
    EXPECT_EQ(rig.Read(0xBFFF), second.back());
    EXPECT_EQ(rig.Image()[0x510000], 0x42);
}

// Each file is a single byte holding its number, which shows where it starts: the third lies at
// 0x110000 + 2 * 0x80000 = 0x210000, however short those before it are.
TEST(Cps2, SampleRomsFillTheSampleAreaInTurn) {
    RomSet files;
    for (const int rom : {1, 2, 3, 4, 5, 6, 7, 8})
        files["ssf-q" + std::to_string(rom) + ".bin"] = {static_cast<u8>(rom)};
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(230, files));
    for (const int rom : {1, 2, 3, 4, 5, 6, 7, 8})
        EXPECT_EQ(rig.Image()[0x110000 + (rom - 1) * 0x80000], rom);
}

// The two titles frame a command differently: 290 gets the code and then 0, 293 gets 0x04 and then
// the code. The match is exact, so no further byte may come within the 16 ms.
TEST(StreetFighterEx, SendsEachCommandAsTwoBytes) {
    using testing::ElementsAre;
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(290));
    ReceivedBytes(rig);
    // Zeroed first, so that the 0xFF read below can only come from the delivery.
    rig.Write(0xF008, 0);
    rig.Deliver(0x25);
    EXPECT_EQ(rig.Read(0xF008), 0xFF);
    EXPECT_THAT(ReceivedBytes(rig), ElementsAre(0x25, 0x00));

    ASSERT_TRUE(rig.StartHalted(293));
    ReceivedBytes(rig);
    rig.Deliver(0x25);
    EXPECT_EQ(rig.Read(0xF008), 0);
    EXPECT_THAT(ReceivedBytes(rig), ElementsAre(0x04, 0x25));
    rig.DeliverStop();
    EXPECT_THAT(ReceivedBytes(rig), ElementsAre(0x00, 0x00));
}

} // namespace
} // namespace vorna::test
