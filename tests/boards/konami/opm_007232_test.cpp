/*
 * Checks boards that pair a YM2151 with one or two 007232 chips, where a sample bank can come from
 * a register beside the chip or from the CT lines of the YM2151. Table rows set it through After
 * and then play a voice from the matching place in the image. Tests of kept writes, sample ROM
 * loading and multipliers follow.
 */
#include "boards/konami/kept_writes.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// A 007232 bank is 128 KB.
constexpr int Bank(int bank, int rom = 0x10000) {
    // rom is where the chip's samples start in the image: Bank(3) is 0x70000, and Bank(2, 0x90000)
    // is 0xD0000.
    return rom + bank * 0x20000;
}

// Register 1B of the YM2151 has the CT lines in its top bits.
const std::vector kCtBanked = {
    Opm(0xA000),
    After({{0xA000, 0x1B}, {0xA001, 0x80}}, K007232(0xE000, Bank(1), 0)),
    After({{0xA000, 0x1B}, {0xA001, 0x40}}, K007232(0xE000, Bank(1), 1)),
};
// 0D is 1101 in binary: the lower two bits give channel 0 bank 1, the next two give channel 1 bank
// 3. It has to stand above the rows that use it, because objects in a file are built from top to
// bottom.
const std::vector kPlain = {Opm(0xC000), After({{0xF000, 0x0D}}, K007232(0xB000, Bank(3), 1))};

// clang-format off
const BoardRow kRows[] = {
    {.name = "Ajax", .id = 68, .arrives = {0xE000}, .interrupt = kIrq,
     .voices = {Opm(0xC000), After({{0x9000, 0x02}}, K007232(0xA000, Bank(1))),
                After({{0x9000, 0x24}}, K007232(0xB000, Bank(1, 0x90000), 1)),
                After({{0x9000, 0x24}, {0xB80C, 0xFF}}, K007232(0xB000, Bank(2, 0x90000), 0))}},
    {.name = "Aliens", .id = 50, .arrives = {0xC000}, .interrupt = kIrq, .voices = kCtBanked},
    {.name = "ChequeredFlag", .id = 38, .arrives = {0xD000, {0xE000, 1}}, .interrupt = kIrq,
     .voices = {Opm(0xC000, {.interrupt = kNmi}), After({{0x9000, 0x9C}}, K007232(0xA000, Bank(2), 1)),
                After({{0x9000, 0x9C}}, K007232(0xB000, Bank(3, 0x90000), 1))}},
    {.name = "CrazyCop", .id = 43, .arrives = {0xA000}, .interrupt = kIrq, .voices = kPlain},
    {.name = "CrimeFighters", .id = 21, .arrives = {0xC000}, .interrupt = kIrq, .voices = kCtBanked},
    {.name = "Devastors", .id = 19, .arrives = {0xA000}, .interrupt = kIrq, .voices = kPlain},
    {.name = "FlakAttack", .id = 57, .arrives = {0xA000}, .interrupt = kIrq,
     .voices = {Opm(0xC000), K007232(0xB000, Bank(0), 0), K007232(0xB0F0, Bank(1), 1)}},
    {.name = "Gradius3", .id = 16, .arrives = {0xF010}, .interrupt = kIrq,
     .voices = {Opm(0xF030), After({{0xF000, 0x02}}, K007232(0xF020, Bank(2)))}},
    {.name = "Salamander", .id = 15, .arrives = {0xA000}, .interrupt = kIrq,
     .voices = {Opm(0xC000), After({{0xF000, 0x0F}}, K007232(0xB000, Bank(0)))}},
    {.name = "SuperContra", .id = 53, .arrives = {0xA000}, .interrupt = kIrq, .voices = kPlain},
};
// clang-format on

VORNA_WIRING(KonamiOpm007232, kRows);

// Some boards keep a copy of what goes to a chip where the sound program can read it back, and some do not.
TEST(KonamiOpm007232, WritesThatStayInMemory) {
    // clang-format off
    const KeptWrite cases[] = {
        {68, 0x9000, false}, {68, 0xA000, false}, {68, 0xB800, false}, {68, 0xC001, false},
        {50, 0xA000, false}, {50, 0xE000, true, 0}, {50, 0xE00E, true, 0x5A},
        {21, 0xA001, false}, {21, 0xE000, false},
        {38, 0x9000, true}, {38, 0xA0FF, true, 0}, {38, 0xB000, true, 0}, {38, 0xC000, false},
        {43, 0xB000, true, 0}, {43, 0xF000, true}, {43, 0xC001, false},
        {19, 0xB00D, true, 0},
        {53, 0xB000, true, 0},
        {57, 0x9000, false}, {57, 0x9006, false}, {57, 0xB0FF, false},
        {16, 0xF000, false}, {16, 0xF020, false}, {16, 0xF030, false},
        {15, 0x9000, false}, {15, 0x9006, false}, {15, 0xB000, false}, {15, 0xC000, false}, {15, 0xF000, false},
    };
    // clang-format on
    ExpectKeptWrites(cases);
}

TEST(FlakAttack, RepairsOnlyADumpWhoseOddBytesAreBlank) {
    Bytes dump(0x40000, 0xFF);
    // Only even bytes hold data here. The last byte of the ROM, offset 0x3FFFF, is FF in the dump,
    // so the 12 found there has come from an even one.
    dump[0x3FFFE] = 0x12;
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(57, {{"mask2m.bin", dump}}));
    EXPECT_EQ(rig.Image()[0x4FFFF], 0x12);

    // A single odd byte that is not FF is enough to load the dump as it is, and the last byte
    // stays FF.
    dump[0x7F] = 0x40;
    ASSERT_TRUE(rig.StartHalted(57, {{"mask2m.bin", dump}}));
    EXPECT_EQ(rig.Image()[0x4FFFF], 0xFF);
}

TEST(FlakAttack, ProductWaitsForTheStrobe) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(57));
    rig.Write(0x9000, 0x12);
    rig.Write(0x9001, 0x34);
    EXPECT_EQ(rig.Read(0x9000), 0);
    // 0x12 * 0x34 is 0x3A8: after the strobe A8 is at 9000 and 03 at 9001.
    rig.Write(0x9006, 0);
    EXPECT_EQ(rig.Read(0x9001) << 8 | rig.Read(0x9000), 0x12 * 0x34);
}

TEST(Salamander, WecLemanHasAMultiplierAndTwoSampleRomsEndToEnd) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(28, {{"602A02.8A", Bytes(0x20000, 1)}, {"602A03.10A", Bytes(0x20000, 2)}}));
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.Image()[0x2FFFF], 1);
    EXPECT_EQ(rig.Image()[0x30000], 2);

    // This board needs no strobe: A8, the low byte of 0x3A8, is there right after the second
    // factor.
    rig.Write(0x9000, 0x12);
    rig.Write(0x9001, 0x34);
    EXPECT_EQ(rig.Read(0x9000), 0xA8);
}

} // namespace
} // namespace vorna::test
