/*
 * Checks command delivery, sample banking and handshakes on the Raizing boards. Some table voices
 * write a bank register before they play an MSM6295 phrase. The banking tests rely on FindsPhrase,
 * which puts a phrase table entry at one image offset and asks the chip whether it plays. A true
 * answer thus means that the chip sees that bank at that moment.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// Phrase 1 follows a chip's first bank register.
// clang-format off
const BoardRow kRows[] = {
    {.name = "Batrider", .id = 2003, .arrives = {Port(0x4A), {Port(0x48), 0}}, .interrupt = kNmi,
     .voices = {Opm(Port(0x80)), After({{Port(0xC0), 0x1B}}, Msm6295(Port(0x82), 0x140000)),
                After({{Port(0xC4), 0x13}}, Msm6295(Port(0x84), 0x1C0000))}},
    {.name = "BattleGaregga", .id = 2000, .prepare = [](CBoardRig& rig) { rig.Write(0xE01D, 1); },
     .arrives = {0xE01C, {0xE01D, 0}}, .interrupt = kIrq, .stopCode = 0xF0,
     .voices = {Opm(0xE000), After({{0xE006, 0x29}}, Msm6295(0xE004, 0x120000))}},
    {.name = "ShippuMahou", .id = 2001, .arrives = {0xC000}, .voices = {Opm(0xE000), Msm6295(0xE004, 0x10000)}},
};
// clang-format on

VORNA_WIRING(Raizing, kRows);

// Whether the MSM6295 finds a phrase whose table entry is in the bank at this image offset alone.
bool FindsPhrase(CBoardRig& rig, Place chip, int phrase, int bank) {
    // Stops all four channels first, so the busy bit read at the end can only come from this
    // phrase.
    rig.Write(chip, 0x78);
    rig.Poke(bank + 8 * phrase, Bytes{0x00, 0x04, 0x00, 0x00, 0x08, 0x00});
    rig.Write(chip, 0x80 | phrase);
    rig.Write(chip, 0x10);
    // The entry, which runs from 0x400 to 0x800, is erased once the phrase has started; otherwise
    // a later call for another bank could still find it here.
    rig.Poke(bank + 8 * phrase, Bytes(6));
    rig.Render(0.005);
    return rig.Read(chip) & 1;
}

TEST(BattleGaregga, EachNibbleOfTheBankRegistersServes32Phrases) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2000));
    rig.Write(0xE006, 0x21);
    rig.Write(0xE008, 0x43);
    // Nibble n stands for offset 0x90000 + n * 0x10000. Quarter 3 asks for phrase 97, which the
    // upper nibble of 0xE008 serves: 4 gives 0xD0000.
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_TRUE(FindsPhrase(rig, 0xE004, 32 * quarter + 1, 0xA0000 + quarter * 0x10000)) << quarter;
}

TEST(ShippuMahou, CommandChoosesTheSampleBank) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2001));
    for (const auto& [code, bank] : Writes{
             {0x05, 0}, {0x06, 1}, {0x09, 0}, {0x0E, 1}, {0x64, 1}, {0x65, 0}, {0x105, 1}, {0xFF00, 1}, {0x205, 0}}) {
        rig.Deliver(code);
        EXPECT_TRUE(FindsPhrase(rig, 0xE004, 1, 0x10000 + bank * 0x40000)) << code;
        // 0x50000 - bank * 0x40000 is the other bank, so this proves that the banks are exchanged
        // and not both visible.
        EXPECT_FALSE(FindsPhrase(rig, 0xE004, 1, 0x50000 - bank * 0x40000)) << code;
    }
    ASSERT_TRUE(rig.StartHalted(2002));
    rig.Deliver(0x06);
    EXPECT_TRUE(FindsPhrase(rig, 0xE004, 1, 0x10000));
}

TEST(ShippuMahou, MailboxGreetsOnceAndFlagsAStop) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2002));
    rig.Write(0xC001, 0x11);
    // The program reads the greeting and not its own 0x11; the first command then replaces the
    // greeting for good.
    EXPECT_EQ(rig.Read(0xC001), 0xFE);
    rig.Deliver(5);
    EXPECT_EQ(rig.Read(0xC001), 0);
    rig.DeliverStop();
    EXPECT_EQ(rig.Read(0xC001), 1);
}

TEST(Batrider, StartUpAndStopAreFunctionsOfTheirOwn) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(2003));
    EXPECT_EQ(rig.Read(Port(0x48)), 0x55);
    // The upper byte equals the start-up value 0x55, and such a code does not reach the command
    // port.
    rig.Deliver(0x5512);
    EXPECT_EQ(rig.Read(Port(0x4A)), 0);
    rig.DeliverStop();
    EXPECT_EQ(rig.Read(Port(0x48)), 1);
}

} // namespace
} // namespace vorna::test
