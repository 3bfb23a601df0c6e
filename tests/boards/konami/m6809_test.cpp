/*
 * Checks boards whose sound program runs on a 6809, in three ways: the shared wiring table, halted
 * rigs where the test plays the part of the program, and one run of a small program from its reset
 * vector to the WAV file. The halted tests cover second mailboxes, handshakes and repeated
 * commands.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

// HOT CHASE inverts A0 of its 007232, and has their levels from 4000.
Voice HotChasePcm(int chip, int channel, int rom) {
    return [=](CBoardRig& rig) {
        const int base = 0x1000 * (chip + 1) + 6 * channel;
        rig.Poke(rom + 0x100, SquareWave(0x2000, 0x00, 0x7F));
        // The offsets are the chip's registers with the lowest bit flipped: the 01 at offset 2
        // reaches register 3, the middle byte of the start address, and so points at 0x100 after
        // rom.
        for (const auto& [reg, value] : Writes{{1, 0x80}, {0, 0x01}, {3, 0x00}, {2, 0x01}, {5, 0x00}})
            rig.Write(base + reg, value);
        rig.Write(0x4000 + 2 * chip + channel, 0xFF);
        // Offset 4 is the start register, 5 on the chip, and a read starts the channel as well as
        // a write. Channel 0 uses the one and channel 1 the other, so both ways are tried.
        channel ? rig.Write(base + 4, 0) : void(rig.Read(base + 4));
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "DoubleDribble", .id = 66, .arrives = {0x0000, {0x0001, 1}, {0x0002, 0}},
     .voices = {Opn(0x1000), Psg(0x1000)}},
    {.name = "Gryzor", .id = 25, .arrives = {0x0000}, .interrupt = kIrq, .voices = {Opm(0x2000)}},
    {.name = "HotChase", .id = 75, .arrives = {0x6000}, .interrupt = kIrq,
     .voices = {After({{0x4006, 0x02}}, HotChasePcm(0, 0, 0x30000)), After({{0x4006, 0x08}}, HotChasePcm(0, 1, 0x30000)),
                After({{0x4006, 0x04}}, HotChasePcm(1, 0, 0x70000)), After({{0x4006, 0x10}}, HotChasePcm(1, 1, 0x70000)),
                After({{0x4007, 0x3D}}, HotChasePcm(2, 0, 0x130000)),
                After({{0x4007, 0x3D}}, HotChasePcm(2, 1, 0x170000))}},
    {.name = "Jackal", .id = 24, .arrives = {0x7C06, {0x7C07, 1}}, .voices = {Opm(0x2000)}},
    {.name = "RockNRage", .id = 26, .arrives = {0x5000}, .interrupt = kIrq, .voices = {Opm(0x6000)}},
};
// clang-format on

VORNA_WIRING(Konami6809, kRows);

TEST(DoubleDribble, HighCommandsHaveAMailboxWhoseFlagTheProgramCannotRaise) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(66));
    rig.Deliver(0x123);
    // The first pair stays 0: command 123 uses the second one, with the flag at 2 before the low
    // byte at 3.
    EXPECT_THAT(rig.Image().Slice(0, 4), ElementsAre(0, 0, 1, 0x23));
    rig.Write(0x0002, 1);
    EXPECT_EQ(rig.Read(0x0002), 0);
}

TEST(DoubleDribble, SsgInputFlipsAtEachRead) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(66));
    for (const auto& [port, level] : Writes{{14, 1}, {15, 0}, {15, 1}}) {
        RegisterPair(0x1000).Write(rig, {{port, 0xFF}});
        EXPECT_EQ(rig.Read(0x1001), level);
    }
}

TEST(Jackal, MainCpuAnswersEachStepOfTheHandshakeOnce) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(24));
    rig.Write(0x7C20, 0);
    rig.Write(0x7C01, 0x99);
    EXPECT_THAT(rig.Image().Slice(0x7C00, 2), ElementsAre(0x06, 0x31));
    rig.Write(0x7C00, 0x11);
    rig.Write(0x7C01, 0x22);
    EXPECT_THAT(rig.Image().Slice(0x7C00, 2), ElementsAre(0x11, 0x22));

    // C0 comes when 0 follows 1. The later 0 after a 0 brings nothing, so the cleared byte stays
    // 0.
    rig.Write(0x7C20, 1);
    EXPECT_EQ(rig.Read(0x7C1A), 0);
    rig.Write(0x7C20, 0);
    EXPECT_EQ(rig.Read(0x7C1A), 0xC0);
    rig.Write(0x7C1A, 0);
    rig.Write(0x7C20, 0);
    EXPECT_EQ(rig.Read(0x7C1A), 0);
}

TEST(HotChase, CommandsAndStopsComeTwice) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(75));
    rig.host.SendCommand(kCommand);
    rig.host.StopSound();
    std::vector<int> codes;
    // A step yields one code even if it holds two IRQs, so 5 ms has to be shorter than the gap
    // between deliveries. The stop waits until the command has come twice.
    for (int step = 0; step < 20; ++step) {
        rig.interrupts.clear();
        rig.Render(0.005);
        if (std::ranges::count(rig.interrupts, kIrq))
            codes.push_back(rig.Read(0x6000));
    }
    EXPECT_THAT(codes, ElementsAre(kCommand, kCommand, 0, 0));
}

TEST(RockNRage, StartsUpWithACommandOfItsOwn) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(26));
    EXPECT_EQ(rig.Read(0x5000), 0x3B);
}

// Sets up a YM2151 voice, then plays each command as a key code. Command 0 ends the note.
// clang-format off
const Bytes kNotePlayer = [] {
    Bytes rom = {
        0x10, 0xCE, 0x68, 0x00, //       lds #$6800
        0x8E, 0x80, 0x40,       //       ldx #voice
        0xEC, 0x81,             // next: ldd ,x++
        0x27, 0x05,             //       beq idle
        0xFD, 0x20, 0x00,       //       std $2000
        0x20, 0xF7,             //       bra next
        0x3C, 0xEF, 0x20, 0xFC, // idle: cwai #$EF / bra idle
        0xD6, 0x00, 0x27, 0x07, // irq:  ldb <0 / beq key
        0x86, 0x28,             //       lda #$28
        0xFD, 0x20, 0x00,       //       std $2000
        0xC6, 0x08,             //       ldb #8
        0x86, 0x08,             // key:  lda #8
        0xFD, 0x20, 0x00,       //       std $2000
        0x3B,                   //       rti
    };
    rom.resize(0x40);
    // Pairs of register and value: std puts A at 2000 and B at 2001. The zeros that pad the ROM
    // after them end the loop at beq.
    rom.insert(rom.end(), {0x20, 0xC7, 0x40, 0x01, 0x60, 0x00, 0x80, 0x1F, 0xE0, 0x0F}); // voice
    rom.resize(0x7FF8);
    // The ROM is mapped from 8000, so IRQ goes to 8014, the irq label, and RESET to 8000.
    rom.insert(rom.end(), {0x80, 0x14, 0, 0, 0, 0, 0x80, 0x00}); // the vectors, from IRQ to RESET
    return rom;
}();
// clang-format on

TEST(Gryzor, SoundProgramPlaysTheCommandIntoTheWavFileUntilTheStop) {
    const CTempFolder folder;
    CBoardRig rig;
    rig.settings.WavDir = folder.Path();
    ASSERT_TRUE(rig.Start(25, {{"G-1.ROM", kNotePlayer}}));
    EXPECT_EQ(PeakOf(Left(rig.Render(1))), 0);

    rig.host.SetWavLogging(true);
    rig.host.SendCommand(0x5A);
    rig.Render(0.5);
    rig.host.StopSound();
    rig.Render(0.1);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.1))), 0);

    // Key code 5A is the A of octave 5, 880 Hz, and the file name ends in the command in hex.
    EXPECT_NEAR(PitchOf(Left(ReadWav(folder / "gryzorb_5a.wav"))), 880, 1);
}

} // namespace
} // namespace vorna::test
