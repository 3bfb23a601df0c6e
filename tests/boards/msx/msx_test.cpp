#include "boards/rom_banks.h"
#include "boards/wiring.h"

namespace vorna::test {
namespace {

constexpr int kGradius2 = 91;
constexpr int kPenguin = 102;
constexpr int kTwinbee = 133;
constexpr int kBankSize = 0x2000;

// A command is patched into the BIOS, with an RST 28h that leads to it.
// clang-format off
const BoardRow kRows[] = {
    {.name = "SccCartridge", .id = kGradius2, .arrives = {0x021A, {0x0100, 0xEF}},
     .voices = {Psg(Port(0xA0)), After({{0x9000, 0x3F}}, Scc(0x9800))}},
    {.name = "PlainCartridge", .id = kPenguin, .arrives = {0x021A, {0x0100, 0xEF}}, .voices = {Psg(Port(0xA0))}},
    {.name = "GameCollection", .id = kTwinbee, .arrives = {0x021A, {0x0100, 0xEF}, {0xE002, 0xFF}},
     .voices = {Psg(Port(0xA0)), After({{0xB000, 0x80}}, Scc(0xB800, 0xA0)),
                After({{0xBFFE, 0x00}, {0x9000, 0x3F}}, Scc(0x9800))}},
};
// clang-format on

VORNA_WIRING(Msx, kRows);

Bytes Pages(CBoardRig& rig) {
    Bytes pages;
    for (const int address : {0x4000, 0x6000, 0x8000, 0xA000})
        pages.push_back(rig.Read(address));
    return pages;
}

TEST(Msx, SccMapperSwitchesFourPagesAndBringsUpTheScc) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kGradius2, {{"nemesis2.rom", NumberedBlocks(63, kBankSize)}}));
    for (const auto& [address, bank] : Writes{{0x57FF, 7}, {0x7000, 64 + 8}, {0x9000, 9}, {0xB000, 63}})
        rig.Write(address, bank);
    for (const int noRegister : {0x4FFF, 0x5800, 0x6000, 0x9800})
        rig.Write(noRegister, 1);
    EXPECT_EQ(Pages(rig), (Bytes{7, 8, 9, 0xFF})) << "banks wrap at 64, and are FF past the file";

    rig.Write(0x9000, 0xFF);
    rig.Write(0x9800, 0x42);
    EXPECT_EQ(rig.Read(0x9800), 0x42);
    EXPECT_EQ(rig.Read(0x9900), 9);
    rig.Write(0x9000, 62);
    EXPECT_EQ(rig.Read(0x9800), 62);
}

TEST(Msx, PlainMapperHasAFixedFirstPageAndNoScc) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kPenguin, {{"penguin.rom", NumberedBlocks(16, kBankSize)}}));
    for (const auto& [address, bank] :
         Writes{{0x4000, 1}, {0x5000, 1}, {0x6FFF, 2}, {0x7000, 1}, {0x8000, 3}, {0x8000, 63}, {0xA000, 4}})
        rig.Write(address, bank);
    EXPECT_EQ(Pages(rig), (Bytes{0, 2, 3, 4}));
    EXPECT_EQ(rig.Read(0x9800), 3);

    // The BIOS selects no bank for the first page: its five bytes stay NOPs at each of the three places.
    for (const int selects : {0x0005, 0x0101, 0x0200}) {
        for (int offset = 0; offset < 5; ++offset)
            EXPECT_EQ(rig.Read(selects + offset), 0) << selects + offset;
        EXPECT_EQ(rig.Read(selects + 5), 0x3E) << selects;
    }
}

TEST(Msx, SoundCartridgeHasPagesOfRam) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kTwinbee, {{"gc_twinb.sck", NumberedBlocks(16, kBankSize)}}));
    for (const auto& [address, bank] : Writes{{0x5000, 1}, {0x7000, 64 + 2}, {0x9000, 3}, {0xB000, 4}, {0xB000, 16}})
        rig.Write(address, bank);
    EXPECT_EQ(Pages(rig), (Bytes{1, 2, 3, 4}));

    rig.Write(0xBFFF, 0x12);
    for (const int address : {0x4000, 0x6000, 0x8000, 0xA000, 0xB000})
        rig.Write(address, 9);
    EXPECT_EQ(Pages(rig), (Bytes{1, 9, 3, 9}));
    EXPECT_EQ(rig.Read(0xA001), 4) << "RAM hides the bank register";
}

// A driver that plays its song number as a PSG period. The start routine only notes it and counts its own calls.
// clang-format off
const Bytes kStartRoutine = {
    0x32, 0x00, 0xC0,             // ld ($C000),a
    0x21, 0x01, 0xC0, 0x34,       // ld hl,$C001 / inc (hl)
    0xC9,                         // ret
};
const Bytes kPlayRoutine = {
    0x21, 0x02, 0xC0, 0x34,       // ld hl,$C002 / inc (hl)
    0x3A, 0x00, 0xC0, 0xB7, 0xC8, // ld a,($C000) / or a / ret z
    0x5F, 0xAF, 0xCD, 0x93, 0x00, // ld e,a / xor a / call WRTPSG
    0x1E, 0x3E, 0x3E, 0x07,       // ld e,$3E / ld a,7
    0xCD, 0x93, 0x00,             // call WRTPSG
    0x1E, 0x0F, 0x3C,             // ld e,15 / inc a
    0xCD, 0x93, 0x00,             // call WRTPSG
    0xAF, 0xCD, 0x96, 0x00,       // xor a / call RDPSG
    0x32, 0x03, 0xC0,             // ld ($C003),a
    0xC9,                         // ret
};
// clang-format on

TEST(Msx, BiosRunsTheCartridgesDriverUntilTheStop) {
    const struct {
        int id;
        const char* file;
        int start; // offsets in the file
        int play;
    } cartridges[] = {
        {kGradius2, "nemesis2.rom", 4 * kBankSize + 0x480, 4 * kBankSize + 0x934},
        {kPenguin, "penguin.rom", 14 * kBankSize + 0x6BA, 14 * kBankSize + 0x082},
        {kTwinbee, "gc_twinb.sck", 1 * kBankSize + 0x003, 1 * kBankSize + 0x006},
    };
    for (const auto& cartridge : cartridges) {
        SCOPED_TRACE(cartridge.file);
        Bytes rom(16 * kBankSize, 0x76); // halt
        std::ranges::copy(kPlayRoutine, rom.begin() + cartridge.play);

        // The entries may lie only three bytes apart: jp +$100
        const int page = cartridge.id == kGradius2 ? 0x6000 : cartridge.id == kPenguin ? 0x8000 : 0x4000;
        const int body = page + cartridge.start % kBankSize + 0x100;
        std::ranges::copy(Bytes{0xC3, static_cast<u8>(body), static_cast<u8>(body >> 8)},
                          rom.begin() + cartridge.start);
        std::ranges::copy(kStartRoutine, rom.begin() + cartridge.start + 0x100);

        CBoardRig rig;
        ASSERT_TRUE(rig.Start(cartridge.id, {{cartridge.file, rom}}));
        EXPECT_EQ(PeakOf(Left(rig.Render(1))), 0);
        EXPECT_NEAR(rig.Read(0xC002), 60, 1) << "interrupts in a second";

        rig.host.SendCommand(0x100 + 254);
        rig.Render(0.1);
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 1'789'772 / (16.0 * 254), 1);
        EXPECT_EQ(rig.Read(0xC001), 1) << "starts";
        EXPECT_EQ(rig.Read(0xC003), 254) << "the period, read back";

        rig.host.StopSound();
        rig.Render(0.1);
        EXPECT_EQ(PeakOf(Left(rig.Render(0.05))), 0);

        rig.host.SendCommand(127);
        rig.Render(0.1);
        EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 1'789'772 / (16.0 * 127), 2);
    }
}

TEST(Msx, StopSilencesTheSccAndDropsAWaitingCommand) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kGradius2));
    After({{0x9000, 0x3F}}, Scc(0x9800))(rig);
    rig.Deliver(1);
    rig.DeliverStop();
    rig.Render(0.01);
    EXPECT_LT(RmsOf(Left(rig.Render(0.02))), 1);
    EXPECT_EQ(rig.Read(0x0100), 0);
}

} // namespace
} // namespace vorna::test
