/*
 * Checks boards with one or two K054539 chips: the wiring table first, then which writes stay in
 * memory, where the registers end, and what Run and Gun does with its program area and mailbox.
 * The rigs start halted, so the tests deliver commands and read the mailbox in place of the sound
 * program.
 */
#include "boards/konami/kept_writes.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// 0x214 is written last because it starts the channel with the values set before it. The 01 in
// register 00D puts the start at 0x100, where the wave lies after rom.
Voice K054539(Place chip, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, SquareWave(0x2000, 0x90, 0x70));
        for (const auto& [reg, value] :
             Writes{{0x001, 0x80}, {0x003, 0x00}, {0x005, 0x18}, {0x00D, 0x01}, {0x22F, 0x01}, {0x214, 0x01}})
            rig.Write(chip + reg, value);
        EXPECT_EQ(rig.Read(chip + 0x22C), 0x01) << "the channels that play";
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "BuckyOHare", .id = 51, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {Opm(0xEC00), K054539(0xE000, 0x50000)}},
    {.name = "GiJoe", .id = 49, .arrives = {0xFC02}, .interrupt = kIrq, .voices = {K054539(0xF800, 0x10000)}},
    {.name = "MartialChampion", .id = 60, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {K054539(0xE000, 0x30000)}},
    {.name = "RunAndGun", .id = 55, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {K054539(0xE000, 0x50000), K054539(0xE400, 0x50000)}},
    {.name = "Xexex", .id = 17, .arrives = {0xF002, {0xF003, 1}}, .interrupt = kIrq,
     .voices = {Opm(0xEC00), K054539(0xE000, 0x30000)}},
    {.name = "XMen", .id = 54, .arrives = {0xF002, {0xF003, 1}}, .interrupt = kIrq,
     .voices = {Opm({0xE800, 0xEC01}), K054539(0xE000, 0x30000)}},
};
// clang-format on

VORNA_WIRING(Konami054539, kRows);

TEST(Konami054539, WritesThatStayInMemory) {
    // clang-format off
    const KeptWrite cases[] = {
        {51, 0xE000, true}, {51, 0xE22F, true}, {51, 0xEC00, false}, {51, 0xEC01, false}, {51, 0xF800, false},
        {49, 0xF800, true}, {49, 0xFA2F, true},
        {60, 0xE000, true}, {60, 0xF800, false},
        {55, 0xE000, true}, {55, 0xE400, true}, {55, 0xE62F, true}, {55, 0xF800, false},
        {17, 0xE000, true}, {17, 0xEC00, false}, {17, 0xEC01, false}, {17, 0xF800, true},
        {54, 0xE800, false}, {54, 0xEC00, true}, {54, 0xEC01, false}, {54, 0xF800, true},
    };
    // clang-format on
    ExpectKeptWrites(cases);
}

// The three boards have their chip at E000, so E230 is the first byte after the last register and
// works as memory.
TEST(Konami054539, RegistersEndAt22F) {
    for (const int id : {51, 60, 17}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Write(0xE230, 0x5A);
        EXPECT_EQ(rig.Read(0xE230), 0x5A) << id;
    }
}

// Its program writes to its own fixed half, and the writes land in the image below the program.
TEST(RunAndGun, WritesToTheProgramLandBelowIt) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(55, {{"247.a05", Bytes(0x8000, 0x11)}}));
    rig.Write(0x1234, 0x5A);
    // The program lies 0x10000 above its CPU address in the image, so the CPU still reads 11 at
    // 1234 and the 5A stays out of its sight.
    EXPECT_EQ(rig.Image()[0x1234], 0x5A);
    EXPECT_EQ(rig.Image()[0x11234], 0x11);
    EXPECT_EQ(rig.Read(0x1234), 0x11);
}

int Mailbox(CBoardRig& rig) {
    return rig.Read(0xF002) << 8 | rig.Read(0xF003);
}

TEST(RunAndGun, TwoTitlesMarkTheirFirst256Commands) {
    // For command 23, title 64 puts the command first and 80 after it, while 65 puts F9 before it.
    // 123 drops the mark: its low byte comes first, then 0. The stop keeps the 80 of title 64 but
    // has no F9.
    const struct { int id, low, high, stop; } cases[] = {{64, 0x2380, 0x2300, 0x0080}, {65, 0xF923, 0x2300, 0x0000}};
    for (const auto& [id, low, high, stop] : cases) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Deliver(0x23);
        EXPECT_EQ(Mailbox(rig), low);
        rig.Deliver(0x123);
        EXPECT_EQ(Mailbox(rig), high);
        rig.DeliverStop();
        EXPECT_EQ(Mailbox(rig), stop);
    }
}

} // namespace
} // namespace vorna::test
