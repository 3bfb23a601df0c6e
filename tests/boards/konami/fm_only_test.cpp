#include "boards/wiring.h"

namespace vorna::test {
namespace {

// clang-format off
const BoardRow kRows[] = {
    {.name = "Battlantis", .id = 36, .arrives = {0xE000}, .interrupt = kIrq, .voices = {Opl(0xA000), Opl(0xC000)}},
    {.name = "CombatSchool", .id = 42, .arrives = {0xA000}, .interrupt = kNmi, .voices = {Opn(0x9000), Psg(0x9000)}},
    {.name = "Cuebrick", .id = 63, .arrives = {0xA000}, .interrupt = kIrq, .voices = {Opm(0xC000)}},
    {.name = "IronHorse", .id = 29, .arrives = {0x8000}, .interrupt = kIrq,
     .voices = {Opn(Port(0x00)), Psg(Port(0x0100))}},
    {.name = "Quarth", .id = 40, .arrives = {0xA000}, .interrupt = kIrq, .stopCode = {}, .voices = {Opm(0xC000)}},
    {.name = "ThunderCross", .id = 18, .arrives = {0xA000, {0xA000, 0xFF}},
     .voices = {Opm(0xC000, {.interrupt = kIrq})}},
};
// clang-format on

VORNA_WIRING(KonamiFmOnly, kRows);

TEST(ThunderCross, CommandsWaitInOrderAndTheStopQueuesBehindThem) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(18));
    rig.Deliver(0x12);
    rig.Deliver(0x34);
    rig.DeliverStop();
    for (const int expected : {0x12, 0x34, 0x00, 0xFF})
        EXPECT_EQ(rig.Read(0xA000), expected);
    EXPECT_TRUE(rig.interrupts.empty());
}

// Sets up a YM2151 voice, then plays each command as a key code. Command 0 ends the note.
// clang-format off
const Bytes kNotePlayer = [] {
    Bytes rom = {
        0x31, 0x00, 0x88, //       ld sp,$8800
        0x21, 0x00, 0xC0, //       ld hl,$C000
        0x11, 0x60, 0x00, //       ld de,voice
        0x06, 0x0A,       //       ld b,10
        0x1A,             // next: ld a,(de)
        0x77,             //       ld (hl),a
        0x13,             //       inc de
        0x7D, 0xEE, 0x01, //       ld a,l / xor 1
        0x6F,             //       ld l,a
        0x10, 0xF7,       //       djnz next
        0xED, 0x56,       //       im 1
        0xFB, 0x18, 0xFD, // idle: ei / jr idle
    };
    rom.resize(0x38);
    rom.insert(rom.end(), {
        0x3A, 0x00, 0xA0, //       ld a,($A000)
        0xB7, 0x28, 0x07, //       or a / jr z,key
        0x36, 0x28,       //       ld (hl),$28
        0x32, 0x01, 0xC0, //       ld ($C001),a
        0x3E, 0x08,       //       ld a,8
        0x36, 0x08,       // key:  ld (hl),8
        0x32, 0x01, 0xC0, //       ld ($C001),a
        0xC9,             //       ret
    });
    rom.resize(0x60);
    rom.insert(rom.end(), {0x20, 0xC7, 0x40, 0x01, 0x60, 0x00, 0x80, 0x1F, 0xE0, 0x0F}); // voice
    return rom;
}();
// clang-format on

TEST(Quarth, SoundProgramPlaysTheCommandIntoTheWavFileUntilTheStop) {
    const CTempFolder folder;
    CBoardRig rig;
    rig.settings.WavDir = folder.Path();
    ASSERT_TRUE(rig.Start(40, {{"quarth.g6", kNotePlayer}}));
    EXPECT_EQ(PeakOf(Left(rig.Render(1))), 0);

    rig.host.SetWavLogging(true);
    rig.host.SendCommand(0x4A);
    rig.Render(0.5);
    rig.host.StopSound();
    rig.Render(0.1);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.1))), 0);

    EXPECT_NEAR(PitchOf(Left(ReadWav(folder / "quarth_4a.wav"))), 440, 1);
}

} // namespace
} // namespace vorna::test
