/*
 * Checks boards with OPN2C chips, some with an RF5C68 as well. The voices set up FM channels in
 * both register banks and a sample in wave RAM, and the table rows combine them with each board's
 * command address and interrupt. Separate tests cover the ROM window at 0xA000 and the mailbox of
 * System 32.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// A note on channel 5, whose registers are in the second bank.
Voice SecondBank(Place chip) {
    return [=](CBoardRig& rig) {
        // 0xA5 goes before 0xA1, since the upper frequency byte takes effect with the lower one.
        // The key-on register 0x28 exists in the first bank only; 0x15 there is operator 1 of
        // channel 5.
        RegisterPair(chip + 2).Write(
            rig, {{0xB1, 0x07}, {0xB5, 0xC0}, {0x31, 0x01}, {0x41, 0x00}, {0x51, 0x1F}, {0xA5, 0x24}, {0xA1, 0x0E}});
        RegisterPair(chip).Write(rig, {{0x28, 0x15}});
    };
}

// Plays from the wave RAM's second 4 KB.
void Rf5c68(CBoardRig& rig) {
    rig.Write(0xC007, 0x01);
    int address = 0xD000;
    for (const u8 byte : SquareWave(0x1000, 0x40, 0xC0))
        rig.Write(address++, byte);
    EXPECT_EQ(rig.Read(0xDFFF), 0xC0);
    // Bank 0 was never written, so a zero shows that the window moved. The start register below
    // holds 0x10, the upper byte of 0x1000, where bank 1 begins.
    rig.Write(0xC007, 0x00);
    EXPECT_EQ(rig.Read(0xDFFF), 0);
    for (const auto& [reg, value] : Writes{{7, 0xC0}, {0, 0xFF}, {1, 0xFF}, {3, 0x08}, {6, 0x10}, {8, 0xFE}})
        rig.Write(0xC000 + reg, value);
}

const std::vector<Voice> kAllChips = {Opn(Port(0x80)), SecondBank(Port(0x80)), Opn(Port(0x90)), SecondBank(Port(0x90)),
                                      Rf5c68};

// clang-format off
const BoardRow kRows[] = {
    {.name = "System18", .id = 706, .arrives = {Port(0xC0)}, .interrupt = kNmi, .stopCode = 0xFF, .voices = kAllChips},
    {.name = "System32", .id = 724, .arrives = {0xE000}, .voices = kAllChips},
    {.name = "JokersWild", .id = 791, .arrives = {Port(0xC0)}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opn(Port(0x80)), SecondBank(Port(0x80))}},
};
// clang-format on

VORNA_WIRING(SegaOpn2c, kRows);

TEST(SegaOpn2cBoards, WindowFollowsTheBankPorts) {
    const struct {
        int id;
        const char* file;
        int offset;
        std::vector<std::pair<int, int>> portWrites;
    } cases[] = {
        {701, "mpr13076.bin", 0x2000, {{0xA0, 0x41}}},
        {701, "mpr13078.bin", 0, {{0xA0, 0xC0}, {0xB0, 0x01}}},
        {724, "mpr14943.rom", 0x2000, {{0xA0, 0x01}, {0xB0, 0x05}}},
        {732, "epr13699.bin", 0x20000, {{0xB0, 0x02}, {0xA0, 0x10}}},
        {791, "14587a.epr", 0xA000, {{0xA0, 0x01}}},
    };
    for (const auto& [id, file, offset, portWrites] : cases) {
        // The ROM ends with its only mark, so 0x77 in the window proves both the file and the
        // offset. For 724, 0x01 and 0x05 in the two ports lead to offset 0x2000 of mpr14943.rom.
        Bytes rom(offset + 1);
        rom.back() = 0x77;
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{file, rom}}));
        for (const auto& [port, value] : portWrites)
            rig.Write(Port(port), value);
        EXPECT_EQ(rig.Read(0xA000), 0x77) << file;
    }
}

TEST(System32, MailboxStartsEmptyAndOnlyRadMobileHasAHandshakeByte) {
    for (const auto& [id, after] : {std::pair{732, 0}, {724, 0x55}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.Read(0xE000), 0x80);
        // The delivery clears this byte on 732 alone; on 724 it is plain memory and keeps 0x55.
        rig.Write(0xE010, 0x55);
        rig.Deliver(kCommand);
        EXPECT_EQ(rig.Read(0xE010), after) << id;
    }
}

} // namespace
} // namespace vorna::test
