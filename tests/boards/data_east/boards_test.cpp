/*
 * Checks the sound boards of Data East titles. The table gives for each title where commands
 * arrive, which interrupt announces them and which register writes should make a chip sound, and
 * it goes as a whole to VORNA_WIRING. The tests after it cover what a row does not hold, such as
 * banks, scrambled programs, timers and empty addresses. They start a CBoardRig by title number,
 * running or halted, then work the bus by hand and look at memory or at the interrupts the rig has
 * recorded. Starting the same rig again moves it to another title.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::IsEmpty;

const FmWiring kToIrq{.interrupt = kIrq};
const FmWiring kToIrq2{.interrupt = kFirq};
const FmWiring kWriteOnly{.readable = false};

// Register 1B of the YM2151 has the CT lines in its top bits.
Voice AfterCt(int lines, Voice voice) {
    // The shift puts the two lines into bits 6 and 7, so 1 writes 0x40, 2 writes 0x80 and 3 writes
    // 0xC0. The register number has to go out before its value. In the CavemanNinja row the same
    // MSM6295 at 0x130000 is paired with 0x280000 for 2 and with 0x2C0000 for 1.
    return After({{0x110000, 0x1B}, {0x110001, lines << 6}}, voice);
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "HeavyBarrel", .id = 1211, .arrives = {0x3000}, .interrupt = kNmi, .stopCode = 1,
     .voices = {Opl(0x1000, kToIrq), Opn(0x0800, kToIrq), Psg(0x0800), Msm6295(0x3800, 0x10000)}},
    {.name = "Karnov", .id = 1218, .arrives = {0x0800}, .interrupt = kNmi, .stopCode = 0x1C,
     .voices = {Opl(0x1800, kToIrq), Opn(0x1000, kToIrq)}},
    {.name = "SidePocket", .id = 1219, .arrives = {0x3000}, .interrupt = kNmi, .stopCode = 0x1D,
     .voices = {Opl(0x2000, kToIrq), Opn(0x1000, kToIrq)}},
    {.name = "CobraCommand", .id = 1220, .arrives = {0x6000}, .interrupt = kNmi, .stopCode = 1,
     .voices = {Opl(0x4000, kToIrq), Opn(0x2000, kToIrq)}},
    {.name = "CaptainSilver", .id = 1245, .arrives = {0x3000}, .interrupt = kNmi, .stopCode = 0x2E,
     .voices = {Opl(0x1000, kWriteOnly), Opn(0x0800, kWriteOnly)}},
    {.name = "Darwin4078", .id = 1200, .arrives = {0x4000}, .interrupt = kNmi,
     .voices = {Opl(0x2000, kToIrq), Opn(0x6000, kToIrq)}},
    {.name = "SuperRealDarwin", .id = 1240, .arrives = {0x6000}, .interrupt = kNmi, .stopCode = 1,
     .voices = {Opl(0x4000, {.status = 0x2001, .interrupt = kIrq}), Opn(0x2000, kToIrq)}},
    {.name = "TimeMachine", .id = 1291, .arrives = {0x2400}, .interrupt = kFirq,
     .voices = {Opm(0x2000, kToIrq), After({{0x2800, 0x00}}, Msm5205Fed(0x3000, kNmi))}},

    {.name = "MidnightResistance", .id = 1250, .arrives = {0x138000}, .interrupt = kNmi, .stopCode = 1,
     .voices = {Opl(0x108000, kToIrq2), Opn(0x118000), Msm6295(0x130000, 0x200000)}},
    {.name = "SecretAgent", .id = 1252, .arrives = {0xF0000}, .interrupt = kNmi, .stopCode = 1,
     .voices = {Opl(0x90000, kToIrq2), Opn(0xB0000), Msm6295(0xE0000, 0x200000)}},
    {.name = "CavemanNinja", .id = 1272, .arrives = {0x140000}, .interrupt = kIrq, .stopCode = 1,
     .voices = {Opm(0x110000, kToIrq2), Opn(0x100000), AfterCt(3, Msm6295(0x120000, 0x200000)),
                AfterCt(2, Msm6295(0x130000, 0x280000)), AfterCt(1, Msm6295(0x130000, 0x2C0000))}},
    {.name = "CaptainAmerica", .id = 1271, .arrives = {0x140000}, .interrupt = kIrq, .stopCode = 1,
     .voices = {AfterCt(1, Msm6295(0x120000, 0x200000)), AfterCt(2, Msm6295(0x120000, 0x240000))}},
    {.name = "SuperBurgerTime", .id = 1260, .arrives = {0x140000}, .interrupt = kIrq, .stopCode = 1,
     .voices = {Opm(0x110000, kToIrq2), AfterCt(3, Msm6295(0x120000, 0x200000))}},
};
// clang-format on

VORNA_WIRING(DataEast, kRows);

TEST(HeavyBarrel, TextsNameTheYearAndTheChipsOfTheTitle) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(1211));
    EXPECT_EQ(rig.host.GetBoardInfo()->title, "HEAVY BARREL (c)DATA EAST 1987");
    EXPECT_EQ(rig.host.GetBoardInfo()->chipList, "YM2203 YM3526 MSM6295");
    rig.Write(0x3800, 0x81);
    EXPECT_EQ(rig.Image()[0x3800], 0x81) << "the MSM6295's commands are kept";
    ASSERT_TRUE(rig.Start(1220));
    EXPECT_EQ(rig.host.GetBoardInfo()->chipList, "YM2203 YM3812");
    rig.Write(0x3800, 0x81);
    EXPECT_EQ(rig.Read(0x3800), 0x81);
}

TEST(DataEast, ProgramsOf64KbEndAtTheVectors) {
    const Bytes program = RandomBytes(0x10000, 1);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1232, {{"ef18", program}}));
    EXPECT_EQ(rig.Read(0xFFFC), program[0xFFFC]);
    ASSERT_TRUE(rig.StartHalted(1245, {{"a6", program}}));
    EXPECT_EQ(rig.Read(0xFFFC), program[0xFFFC]);
    // The window at 0x4000 shows the start of the file, while the vectors at the top come from its
    // last bytes.
    EXPECT_EQ(rig.Read(0x4001), program[1]);
}

TEST(CaptainSilver, InterruptsAt4Khz) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1245));
    rig.Run(0.1);
    // 0.1 s at 4 kHz makes 400 interrupts, give or take the one at the edge.
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), 400, 1);
}

TEST(SuperRealDarwin, OnlyOpcodesAreScrambled) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1240, {{"dy04.bin", {0x20, 0x60, 0xDF}}}));
    CMemoryBus& bus = rig.host.GetCpuSlot(0).bus;
    EXPECT_EQ(bus.Read(0x8000), 0x20);
    // A fetch swaps bits 5 and 6 while a plain read leaves them alone: 0x20 becomes 0x40, 0x60 has
    // both bits set and stays, and 0xDF becomes 0xBF.
    EXPECT_EQ(bus.FetchOpcode(0x8000), 0x40);
    EXPECT_EQ(bus.FetchOpcode(0x8001), 0x60);
    EXPECT_EQ(bus.FetchOpcode(0x8002), 0xBF);
}

TEST(TimeMachine, OneRegisterPicksTheVoiceBankAndRunsTheNmi) {
    const Bytes first = RandomBytes(0x10000, 1);
    const Bytes second = RandomBytes(0x10000, 2);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1291, {{"tm.v2", first}, {"tm.v1", second}}));
    rig.Run(0.01);
    EXPECT_THAT(rig.interrupts, IsEmpty());

    // Counted in banks of 0x4000 across both files, 5 is 0x14000, which lies 0x4000 into the
    // second one. Bit 7 is clear, and the NMI runs.
    rig.Write(0x2800, 0x05);
    EXPECT_EQ(rig.Read(0x4000), second[0x4000]);
    rig.Run(0.1);
    // That is 400 NMIs in 0.1 s.
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), 0.1 / 250e-6, 2); // 96 clocks and a CPU slice

    rig.interrupts.clear();
    // Bank 3 is offset 0xC000 of the first file, and with bit 7 set the NMI stops. The list was
    // emptied before, so that the earlier NMIs cannot fail the last check.
    rig.Write(0x2800, 0x83);
    EXPECT_EQ(rig.Read(0x4000), first[0xC000]);
    rig.Run(0.01);
    EXPECT_THAT(rig.interrupts, IsEmpty());
}

TEST(MidnightResistance, DecryptsAndPatchesOnlyTheEncryptedPrograms) {
    const Bytes program = {0x01, 0x81, 0xFE};
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1252, {{"fc10", program}}));
    // Decryption swaps bits 0 and 7: 0x01 becomes 0x80, 0x81 has both set and stays, and 0xFE
    // becomes 0x7F.
    EXPECT_THAT(rig.Image().Slice(0, 3), testing::ElementsAre(0x80, 0x81, 0x7F));
    // The program has just three bytes, so the two 0xEA (NOP) at 0x0F2D and 0x0F2E can come from
    // nowhere but the patch. The zeros on both sides show that it touches no neighbour.
    EXPECT_THAT(rig.Image().Slice(0x0F2C, 4), testing::ElementsAre(0, 0xEA, 0xEA, 0));
    ASSERT_TRUE(rig.StartHalted(1250, {{"fl16", program}}));
    EXPECT_EQ(rig.Read(0), 0x01);
    EXPECT_EQ(rig.Read(0x0F2D), 0);
}

TEST(DataEastHu6280, Ym2203NeverInterrupts) {
    CBoardRig rig;
    for (const auto& [id, opn] : Writes{{1250, 0x118000}, {1272, 0x100000}}) {
        ASSERT_TRUE(rig.StartHalted(id));
        Opn(opn)(rig);
        // Register 7 with 0xC0 turns both I/O ports of the YM2203 into outputs, and registers 14
        // and 15 then drive all their lines high. Neither this nor the voice played before may
        // raise an interrupt.
        RegisterPair(opn).Write(rig, {{0x07, 0xC0}, {0x0E, 0xFF}, {0x0F, 0xFF}});
        rig.Read(opn + 1);
        EXPECT_THAT(rig.interrupts, IsEmpty()) << "title " << id;
    }
}

// Each pair holds an address and what it must read after 0x55 was written to it. 0x1F1FFF is the
// last byte of RAM and keeps the value, while the others must give 0. At 0x100000 and 0x130000
// CavemanNinja has chips, but the row of this title has none.
TEST(DataEastHu6280, NothingAnswersAboveTheRamOrInAnEmptySocket) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1260));
    for (const auto& [address, read] :
         Writes{{0x1F1FFF, 0x55}, {0x1F2000, 0}, {0x1FEC02, 0}, {0x100000, 0}, {0x100001, 0}, {0x130000, 0}}) {
        rig.Write(address, 0x55);
        EXPECT_EQ(rig.Read(address), read) << std::hex << address;
    }
}

} // namespace
} // namespace vorna::test
