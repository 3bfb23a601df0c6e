// Small sound programs on the real CPUs: from the user's command to the pitch that comes out.

#include "boards/board_rig.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

Bytes RomOf(int size, const std::map<int, Bytes>& pieces) {
    Bytes rom(size);
    for (const auto& [offset, bytes] : pieces)
        std::ranges::copy(bytes, rom.begin() + offset);
    return rom;
}

// Both programs end the note at command 1, the boards' stop code.
void ExpectNoteUntilStop(CBoardRig& rig, int command, double pitch) {
    EXPECT_EQ(PeakOf(Left(rig.Render(1))), 0);
    rig.host.SendCommand(command);
    rig.Render(0.05);
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.3))), pitch, 1);
    rig.host.StopSound();
    rig.Render(0.1);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.1))), 0);
}

// The NMI takes the command, and the OPL's timer plays it as the low byte of a frequency number.
// clang-format off
const Bytes kM6502Program = RomOf(0x8000, {
    {0x0000, {
        0xA2, 0xFF, 0x9A,       //       ldx #$FF / txs
        0xA2, 0x00,             //       ldx #0
        0xBD, 0x00, 0x83,       // next: lda voice,x
        0x8D, 0x00, 0x10,       //       sta $1000
        0xBD, 0x01, 0x83,       //       lda voice+1,x
        0x8D, 0x01, 0x10,       //       sta $1001
        0xE8, 0xE8,             //       inx / inx
        0xE0, 0x0C, 0xD0, 0xEE, //       cpx #12 / bne next
        0x58, 0x4C, 0x17, 0x80, // idle: cli / jmp idle
    }},
    {0x0100, {
        0x48,                   // nmi:  pha
        0xAD, 0x00, 0x30,       //       lda $3000
        0x85, 0x00,             //       sta note
        0x68, 0x40,             //       pla / rti
    }},
    {0x0200, {
        0xA9, 0x04, 0x8D, 0x00, 0x10, // irq:  lda #$04 / sta $1000
        0xA9, 0x80, 0x8D, 0x01, 0x10, //       lda #$80 / sta $1001
        0xA9, 0xA0, 0x8D, 0x00, 0x10, //       lda #$A0 / sta $1000
        0xA5, 0x00, 0x8D, 0x01, 0x10, //       lda note / sta $1001
        0xA2, 0x12,                   //       ldx #$12
        0xC9, 0x02, 0x90, 0x02,       //       cmp #2 / bcc key
        0xA2, 0x32,                   //       ldx #$32
        0xA9, 0xB0, 0x8D, 0x00, 0x10, // key:  lda #$B0 / sta $1000
        0x8E, 0x01, 0x10,             //       stx $1001
        0x40,                         //       rti
    }},
    {0x0300, {0x40, 0x3F, 0x23, 0x21, 0x63, 0xF0, 0x83, 0x0F, 0x02, 0xC0, 0x04, 0x01}}, // voice
    {0x7FFA, {0x00, 0x81, 0x00, 0x80, 0x00, 0x82}},                                     // NMI, reset, IRQ
});
// clang-format on

TEST(HeavyBarrel, SoundProgramPlaysTheCommandUntilTheStop) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(1211, {{"HB07.BIN", kM6502Program}}));
    ExpectNoteUntilStop(rig, 0xB4, 0x2B4 * (3'000'000 / 72.0) / (1 << 16));
}

// IRQ1 takes the command, and the CPU's own timer plays it as a key code.
// clang-format off
const Bytes kHu6280Program = RomOf(0x2000, {
    {0x0000, {
        0xA9, 0xFF, 0x53, 0x01,       //       lda #$FF / tam 0     the CPU's registers at 0000
        0xA9, 0xF8, 0x53, 0x02,       //       lda #$F8 / tam 1     the RAM at 2000
        0xA9, 0x88, 0x53, 0x04,       //       lda #$88 / tam 2     the YM2151 at 4000
        0xA9, 0xA0, 0x53, 0x08,       //       lda #$A0 / tam 3     the latch at 6000
        0x82,                         //       clx
        0xBD, 0x00, 0xE3,             // next: lda voice,x
        0x8D, 0x00, 0x40,             //       sta $4000
        0xBD, 0x01, 0xE3,             //       lda voice+1,x
        0x8D, 0x01, 0x40,             //       sta $4001
        0xE8, 0xE8,                   //       inx / inx
        0xE0, 0x0A, 0xD0, 0xEE,       //       cpx #10 / bne next
        0xA9, 0x10, 0x8D, 0x00, 0x0C, //       lda #16 / sta $0C00
        0xA9, 0x01, 0x8D, 0x01, 0x0C, //       lda #1 / sta $0C01
        0x8D, 0x02, 0x14,             //       sta $1402            IRQ2 masked
        0x58, 0x80, 0xFD,             // idle: cli / bra idle
    }},
    {0x0100, {
        0xAD, 0x00, 0x60,             // irq1: lda $6000
        0x85, 0x00,                   //       sta note
        0x40,                         //       rti
    }},
    {0x0200, {
        0x8D, 0x03, 0x14,             // tick: sta $1403
        0xA9, 0x28, 0x8D, 0x00, 0x40, //       lda #$28 / sta $4000
        0xA5, 0x00, 0x8D, 0x01, 0x40, //       lda note / sta $4001
        0x82,                         //       clx
        0xC9, 0x02, 0x90, 0x02,       //       cmp #2 / bcc key
        0xA2, 0x08,                   //       ldx #8
        0xA9, 0x08, 0x8D, 0x00, 0x40, // key:  lda #8 / sta $4000
        0x8E, 0x01, 0x40,             //       stx $4001
        0x40,                         //       rti
    }},
    {0x0300, {0x20, 0xC7, 0x40, 0x01, 0x60, 0x00, 0x80, 0x1F, 0xE0, 0x0F}}, // voice
    {0x1FF8, {0x00, 0xE1, 0x00, 0xE2, 0x00, 0x00, 0x00, 0xE0}},             // IRQ1, timer, NMI, reset
});
// clang-format on

TEST(CavemanNinja, SoundProgramPlaysTheCommandUntilTheStop) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(1272, {{"gl-07.rom", kHu6280Program}}));
    ExpectNoteUntilStop(rig, 0x4A, 440);
    EXPECT_EQ(rig.Read(0x1FEC01), 1) << "the timer's enable bit";
    EXPECT_EQ(rig.Read(0x1FF402), 1) << "the interrupt mask";
}

} // namespace
} // namespace vorna::test
