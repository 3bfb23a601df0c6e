/*
 * Checks boards that play samples through a K053260, from the arrival of a command to the sound.
 * VORNA_WIRING makes tests from the table, whose rows give a game id, the addresses and interrupt
 * of a command, and the voices to try. The other tests start a rig halted and do the reads and
 * writes of the sound program themselves.
 */
#include "boards/konami/kept_writes.h"
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The returned function copies both addresses, so a row can hold it for later. The registers
// repeat where the wave lies: 01 in 0D stands for the 0x100 after rom, and 20 in 0B for the length
// of 0x2000. Change one and the other has to follow.
Voice K053260(Place chip, int rom = 0x10000) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, SquareWave(0x2000, 0x80, 0x7F));
        for (const auto& [reg, value] :
             Writes{{0x08, 0x80}, {0x09, 0x03}, {0x0B, 0x20}, {0x0D, 0x01}, {0x0F, 0x7F}, {0x2F, 0x02}, {0x28, 0x01}})
            rig.Write(chip + reg, value);
        // F0 must not come back: on a board that also keeps chip writes in memory, it would show
        // that the read went there and not to the chip.
        rig.Write(chip + 0x29, 0xF0);
        EXPECT_EQ(rig.Read(chip + 0x29), 0x01) << "the channels that play";
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "Asterix", .id = 70, .arrives = {0xFA00, {0xFA01, 0}}, .interrupt = kIrq,
     .voices = {Opm({0xFE00, 0xF801}), K053260(0xFA00)}},
    {.name = "GolfinGreats", .id = 61, .arrives = {0xF800, {0xF801, 0xFF}}, .interrupt = kIrq,
     .voices = {K053260(0xF800)}},
    {.name = "Parodius", .id = 44, .arrives = {0xFC00}, .interrupt = kIrq, .stopCode = 0xFF,
     .voices = {Opm(0xF800, {.interrupt = kNmi}), K053260(0xFC00)}},
    {.name = "PunkShot", .id = 22, .arrives = {0xFC00}, .interrupt = kIrq, .voices = {Opm(0xF800), K053260(0xFC00)}},
    {.name = "QuizGakumon", .id = 45, .arrives = {0xFA00}, .interrupt = kIrq, .voices = {Opm(0xF800), K053260(0xFA00)}},
    {.name = "RollerGames", .id = 46, .arrives = {0xA000}, .interrupt = kIrq, .voices = {Opl(0xC000), K053260(0xA000)}},
    {.name = "Simpsons", .id = 33, .prepare = [](CBoardRig& rig) { rig.Write(0xFC01, 0xFF); },
     .arrives = {0xFC00, {0xFC01, 0}}, .interrupt = kIrq, .voices = {Opm(0xF800), K053260(0xFC00, 0x30000)}},
    {.name = "Tmnt2", .id = 32, .prepare = [](CBoardRig& rig) { rig.Write(0xFA01, 0xFF); },
     .arrives = {0xFA00, {0xFA01, 0}}, .interrupt = kIrq, .voices = {Opm({0xF800, 0xF811}), K053260(0xFA00)}},
    {.name = "Trigon", .id = 37, .arrives = {0xC000}, .interrupt = kIrq, .voices = {Opm(0xA000), K053260(0xC000)}},
    {.name = "Vendetta", .id = 52, .arrives = {0xFC00}, .interrupt = kIrq, .voices = {Opm(0xF800), K053260(0xFC00)}},
};
// clang-format on

VORNA_WIRING(Konami053260, kRows);

// Most boards keep a copy of what goes to the chips, but none of them reads it back from there.
TEST(Konami053260, WritesThatStayInMemory) {
    // clang-format off
    const KeptWrite cases[] = {
        {45, 0xF800, false}, {45, 0xF801, false}, {45, 0xFA08, false},
        {44, 0xF800, true}, {44, 0xF801, true}, {44, 0xFC08, true},
        {22, 0xF800, false}, {22, 0xF801, false}, {22, 0xFA00, true}, {22, 0xFC2F, true},
        {46, 0xC000, false}, {46, 0xC001, false}, {46, 0xA008, true},
        {33, 0xF800, true}, {33, 0xF801, true}, {33, 0xFC08, true}, {33, 0xFE00, true},
        {37, 0xA000, true}, {37, 0xA001, true}, {37, 0xC008, true},
        {32, 0xF800, true}, {32, 0xF801, true}, {32, 0xF811, true}, {32, 0xFA08, true},
        {70, 0xFE00, true}, {70, 0xF801, true}, {70, 0xFA2F, true},
        {61, 0xF808, true}, {61, 0xFA00, true},
    };
    // clang-format on
    ExpectKeptWrites(cases);
}

// The YM2151 of this board sits at FE00 and F801, so F800 belongs to neither half and reads back
// what was written.
TEST(Asterix, F800IsPlainMemory) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(70));
    rig.Write(0xF800, 0x5A);
    EXPECT_EQ(rig.Read(0xF800), 0x5A);
}

TEST(Konami053260, NmiComesOnceAMillisecondAfterTheFirstRequest) {
    for (const int id : {22, 61}) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Run(0.002);
        rig.interrupts.clear();

        rig.Write(0xFA00, 0);
        rig.Run(0.0008);
        EXPECT_THAT(rig.interrupts, IsEmpty());
        // A second request at 0.8 ms must not restart the wait, which would move the NMI from 1 ms
        // to 1.8 ms, nor bring one of its own, which the last 4 ms would show.
        rig.Write(0xFA00, 0);
        rig.Run(0.0004);
        EXPECT_THAT(rig.interrupts, ElementsAre(kNmi));
        rig.Run(0.004);
        EXPECT_THAT(rig.interrupts, ElementsAre(kNmi));
    }
}

TEST(GolfinGreats, EachCommandFlipsTheSecondByte) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(61));
    for (const int expected : {0xFF, 0x00, 0xFF}) {
        rig.Deliver(kCommand);
        EXPECT_EQ(rig.Read(0xF801), expected);
    }
}

// Samples start at 0x10000 in the image, so 0x110000 is offset 0x100000 of the ROM: its first byte
// again after 1 MB, but the start of the second half of 2 MB.
TEST(Tmnt2, SampleRomIsMirroredOnlyWhenItFitsInAMegabyte) {
    Bytes rom(0x100000, 1);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(39, {{"sr_1d.rom", rom}}));
    EXPECT_EQ(rig.Image()[0x110000], 1);

    rom.resize(0x200000, 2);
    ASSERT_TRUE(rig.StartHalted(39, {{"sr_1d.rom", rom}}));
    EXPECT_EQ(rig.Image()[0x110000], 2);
    EXPECT_THAT(rig.messages, IsEmpty());
}

} // namespace
} // namespace vorna::test
