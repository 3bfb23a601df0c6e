// The boards of Face, East Technology, Yuvo, Philko, NTC, Sun Soft and Universal.

#include "boards/rom_banks.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// 0xFF is the Z80 opcode of RST 38h, given to the CPU as the data byte of the interrupt.
constexpr Interrupt kRst38{IRQKIND_DATA, 0xFF};

// Reads a port of GIGANDES's latch. The first nibble is the high one.
int LatchPort(CBoardRig& rig, int port) {
    // The write selects the port's first nibble, and the two reads then step through both without
    // another select. The first read has a statement of its own because C++ doesn't fix the order
    // of two reads inside one expression, and swapped nibbles would turn 0x12 into 0x21.
    rig.Write(0xE200, 2 * port);
    const int high = rig.Read(0xE201);
    return high << 4 | rig.Read(0xE201);
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "SandScorpion", .id = 1950, .arrives = {Port(0x07), {Port(0x08), 0x40}}, .interrupt = kNmi,
     .stopCode = 0x80,
     .voices = {Opn(Port(0x02), {.interrupt = kRst38}), Psg(Port(0x02)), Msm6295(Port(0x04), 0x30000)}},
    {.name = "Nostradamus", .id = 1951, .arrives = {Port(0x80)}, .interrupt = kNmi, .stopCode = 0x10,
     .voices = {Opn(Port(0x00), {.status = Port(0x04)}), Psg(Port(0x00)), AdpcmA(Port(0x00), 0x450000),
                AdpcmB(Port(0x00), 0x50000)}},
    {.name = "Gigandes", .id = 2500, .fetch = [](CBoardRig& rig) { return LatchPort(rig, 1); }, .stopCode = {},
     .voices = {Opn(0xE000), Psg(0xE000), AdpcmA(0xE000, 0xA0000), AdpcmB(0xE000, 0x20000)}},
    {.name = "HexaPresident", .id = 5000, .arrives = {{Port(0x86), 0}}, .stopCode = 0xFF, // it ignores this command
     .voices = {Opn(Port(0x00)), Psg(Port(0x00)), AdpcmA(Port(0x00), 0xB0000), AdpcmB(Port(0x00), 0x30000)}},
    {.name = "TurtleShip", .id = 4000, .arrives = {0xD000},
     .voices = {Opn(0xF000, {.interrupt = kIrq}), Psg(0xF000), Opn(0xF002, {.interrupt = kIrq}), Psg(0xF002)}},
    {.name = "SuperX", .id = 1900, .arrives = {0xF800},
     .voices = {Opm(0xF808, {.interrupt = kIrq}), Msm6295(0xF80A, 0x10000)}},
    {.name = "Hebereke", .id = 2050, .arrives = {Port(0xC0)}, .interrupt = kRst38, .stopCode = 1,
     .voices = {Opn(Port(0x00), {.interrupt = kNmi}), Msm6295(Port(0x80), 0x70000)}},
    {.name = "MrDosCastle", .id = 5100, .arrives = {0xA001}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Sn76496(0xE000), Sn76496(0xE400), Sn76496(0xE800), Sn76496(0xEC00)}},
    {.name = "MrDosWildRide", .id = 5101, .arrives = {0xE001}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Sn76496(0xAC00)}},
};
// clang-format on

VORNA_WIRING(SmallMakers, kRows);

TEST(HexaPresident, KeepsARangeOfCommandsFromItsProgram) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(5000));
    // Codes 0x4E to 0x7F are held back, so the latch keeps the 0x4D of the first case until 0x80
    // replaces it.
    for (const auto& [code, latch] : Writes{{0x4D, 0x4D}, {0x4E, 0x4D}, {0x7F, 0x4D}, {0x80, 0x80}}) {
        rig.Deliver(code);
        EXPECT_EQ(rig.Read(Port(0x86)), latch);
        // The comparison serves as the vector's length: one IRQ if the code got through, none if
        // it was held back.
        EXPECT_EQ(rig.interrupts, std::vector(code == latch, kIrq));
    }
}

TEST(Gigandes, OtherLatchPortNamesTheSetAndAStopGoesToBoth) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2501));
    // The code is split by bytes: 0x112 puts 0x12 in port 1 and the set, 0x01, in port 0.
    rig.Deliver(0x112);
    EXPECT_EQ(LatchPort(rig, 1), 0x12);
    EXPECT_EQ(LatchPort(rig, 0), 0x01);
    for (const auto& [address, value] : Writes{{0xE200, 0x06}, {0xE201, 0x5A}}) {
        rig.Write(address, value);
        EXPECT_EQ(rig.Image()[address], 0) << "the latch is no memory";
    }

    // A stop is command 0 sent once for each set. The two arrive one after the other, so each 17
    // ms of rendering ends with the next set in port 0.
    rig.DeliverStop();
    for (const int set : {0x10, 0x01}) {
        rig.Render(0.017);
        EXPECT_EQ(LatchPort(rig, 1), 0);
        EXPECT_EQ(LatchPort(rig, 0), set);
    }
}

TEST(TurtleShip, ChipAddressesKeepTheirWritesButReadTheChips) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(4000));
    for (const int address : {0xF000, 0xF001, 0xF002, 0xF003})
        rig.Write(address, 0x55);
    // The same address has two faces: the image holds the byte written, while a CPU read is
    // answered by the chip. A rig that served reads from memory would return 0x55 here.
    for (const int address : {0xF000, 0xF001, 0xF002, 0xF003}) {
        EXPECT_EQ(rig.Image()[address], 0x55) << address;
        EXPECT_NE(rig.Read(address), 0x55) << address;
    }
}

TEST(SuperX, SampleRomShowsTwiceAndTheProgramTakesNoWrites) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1903, {{"BH04.ROM", NumberedBlocks(2, 0x10000)}}));
    // The 128 KB ROM starts at 0x10000 and again at 0x30000. Its second 64 KB block, numbered 1,
    // therefore lies at 0x20000 and at 0x40000.
    EXPECT_EQ(rig.Image()[0x20000], 1);
    EXPECT_EQ(rig.Image()[0x40000], 1);
    rig.Write(0xEFFF, 1);
    EXPECT_EQ(rig.Read(0xEFFF), 0);
}

TEST(Hebereke, CommandChoosesTheSampleBank) {
    const struct {
        int id;
        int code;
        // The codes come in pairs on either side of a limit. For title 1700, 0xA3 to 0xBC select
        // the table at 0x70000 and 0xBD to 0xD6 the one at 0x90000, while the codes just outside
        // fall back to 0x50000.
        int table; // of phrase 1
    } cases[] = {{2050, 0x7F, 0x70000}, {2050, 0x80, 0x30000}, {1700, 0xA2, 0x50000}, {1700, 0xA3, 0x70000},
                 {1700, 0xBC, 0x70000}, {1700, 0xBD, 0x90000}, {1700, 0xD6, 0x90000}, {1700, 0xD7, 0x50000}};
    CBoardRig rig;
    for (const auto& [id, code, table] : cases) {
        ASSERT_TRUE(rig.StartHalted(id));
        // The command has to come before the phrase is started, because the chip looks up a
        // phrase's addresses at its start.
        rig.Deliver(code);
        Msm6295(Port(0x80), table)(rig);
        rig.Render(0.005);
        // Status bit 0 is the chip's first channel. It is set only while a phrase plays, so it
        // tells whether the chip found phrase 1 in the expected bank.
        EXPECT_EQ(rig.Read(Port(0x80)), 1) << id << ", " << code;
    }
}

TEST(MrDo, PacketHasItsSumAndAStopFlagsEverySound) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(5100));
    const auto bytesAt = [&](int address, int length) {
        const std::span<u8> bytes = rig.Image().Slice(address, length);
        return Bytes(bytes.begin(), bytes.end());
    };
    rig.Deliver(5);
    // The CPU can't change the packet: the byte at 0xA005 is still 0xFF in the next check.
    rig.Write(0xA005, 0);
    // The last byte is the sum of the eight before it, cut to 8 bits: 0x44 + 0x05 + 0x01 + 5 *
    // 0xFF = 0x545, which leaves 0x45. With the stop code 0xFF in second place the sum is 0x63F,
    // hence 0x3F below.
    EXPECT_EQ(bytesAt(0xA000, 9), (Bytes{0x44, 0x05, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x45}));
    EXPECT_EQ(rig.Read(0x8051), 0);

    rig.DeliverStop();
    EXPECT_EQ(bytesAt(0xA000, 9), (Bytes{0x44, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F}));
    // A stop sets 25 flags in a row to 2. The reads before the stop and just past the last flag
    // show that the bytes around it stay 0.
    EXPECT_EQ(bytesAt(0x8051, 25), Bytes(25, 2));
    EXPECT_EQ(rig.Read(0x8051 + 25), 0);

    // Drops what the stop has raised, so that the count covers the next 20.7 ms alone: ten IRQs,
    // or one about every 2 ms.
    rig.interrupts.clear();
    rig.Render(0.0207);
    EXPECT_EQ(rig.interrupts, std::vector(10, kIrq));
}

// Also for the makers that have tests of their own.
TEST(SmallMakers, RomWindowsFollowTheirBankRegisters) {
    // Each ROM is made of eight 16 KB blocks that carry their own numbers, so a read names the
    // bank it came from. Most rows write a value with extra high bits to show that just the low
    // three count: 0x9B selects bank 3. Title 5000 differs, as its 0x86 gives bank 2 and its 0x02
    // gives bank 0.
    const struct {
        int id;
        const char* programRom;
        int window;
        int firstBank;
        Place bankRegister;
        int value;
        int bank;
    } boards[] = {
        // clang-format off
        {2000, "bg-snd",       0x8000, 2, 0xE00A,     0x9B, 3},
        {2003, "snd_u077.bin", 0x8000, 2, Port(0x88), 0x15, 5},
        {2011, "td2-5",        0x8000, 2, 0xE001,     0x0E, 6},
        {1501, "ag-u9",        0x4000, 1, Port(0x00), 0x27, 7},
        {1502, "mzs.bin",      0x4000, 1, Port(0x00), 0x25, 5},
        {1950, "sandscrp.8",   0x8000, 2, Port(0x00), 0x07, 7},
        {1951, "nos-ps",       0x8000, 2, Port(0x40), 0x14, 4},
        {2500, "snd33.rom",    0x4000, 1, 0xF200,     0x03, 3},
        {5000, "ghp_snd.bin",  0x4000, 0, Port(0x85), 0x86, 2},
        {5000, "ghp_snd.bin",  0x4000, 0, Port(0x85), 0x02, 0},
        // clang-format on
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.programRom);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(board.id, {{board.programRom, NumberedBlocks(8, 0x4000, kBank0)}}));
        // The area below the windows is fixed and shows block 0. The window is checked before the
        // register is written too, because a program may rely on the bank it finds at the start.
        EXPECT_EQ(rig.Read(0x3000), kBank0);
        EXPECT_EQ(BlockAt(rig, board.window, 0x4000), kBank0 + board.firstBank);
        rig.Write(board.bankRegister, board.value);
        EXPECT_EQ(BlockAt(rig, board.window, 0x4000), kBank0 + board.bank);
    }
}

} // namespace
} // namespace vorna::test
