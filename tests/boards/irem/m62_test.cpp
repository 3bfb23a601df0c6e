#include "boards/wiring.h"

namespace vorna::test {
namespace {

constexpr int kLodeRunner = 1080;

// The lines of port 2.
constexpr int kAddress = 0x04;
constexpr int kPsg0 = 0x08;
constexpr int kPsg1 = 0x10;

// The strobe falls as all the other lines do.
void Strobe(CBoardRig& rig, int lines, int byte) {
    for (const auto& [address, value] : Writes{{0, 0xFF}, {1, 0xFF}, {2, byte}, {3, lines | 1}, {3, 0}})
        rig.Write(address, value);
}

void WritePsg(CBoardRig& rig, int psg, Writes writes) {
    for (const auto& [reg, value] : writes) {
        Strobe(rig, psg | kAddress, reg);
        Strobe(rig, psg, value);
    }
}

int ReadPsg(CBoardRig& rig, int psg, int reg) {
    Strobe(rig, psg | kAddress, reg);
    rig.Write(0, 0x00);
    rig.Write(3, psg);
    return rig.Read(2);
}

Voice PsgTone(int psg) {
    return [=](CBoardRig& rig) { WritePsg(rig, psg, {{0, 0xFE}, {7, 0x3E}, {8, 0x0F}}); };
}

Voice Adpcm(int address, int resetLines) {
    return [=](CBoardRig& rig) {
        WritePsg(rig, kPsg0, {{15, resetLines}});
        for (int i = 0; i < 64; ++i)
            rig.Write(address, i & 4 ? 0x0F : 0x07);
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "M62", .id = kLodeRunner, .interrupt = kIrq,
     .fetch = [](CBoardRig& rig) { return ReadPsg(rig, kPsg0, 14); },
     .voices = {PsgTone(kPsg0), PsgTone(kPsg1), Adpcm(0x0801, 0x02), Adpcm(0x0802, 0x01)}},
};
// clang-format on

VORNA_WIRING(IremM62, kRows);

TEST(M62, PortsMixOutputsWithInputsAndOnlyAFallingStrobeWrites) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(kLodeRunner));
    rig.Deliver(0x85);
    EXPECT_EQ(ReadPsg(rig, kPsg0, 14), 0x05);
    EXPECT_EQ(ReadPsg(rig, kPsg1, 14), 0x00);

    WritePsg(rig, kPsg0 | kPsg1, {{0, 0x34}});
    EXPECT_EQ(ReadPsg(rig, kPsg1, 0), 0x00);
    EXPECT_EQ(ReadPsg(rig, kPsg0, 0), 0x34);

    rig.Write(0, 0xF0);
    rig.Write(2, 0xAB);
    for (const int lines : {kPsg0, kPsg0 | 1, kPsg0 | 1})
        rig.Write(3, lines);
    EXPECT_EQ(rig.Read(2), 0xA4);
    EXPECT_EQ(rig.Read(3), 0x00);

    rig.Write(3, kPsg0);
    rig.Write(0, 0x00);
    EXPECT_EQ(rig.Read(2), 0xA0);

    // The CPU's other registers are no memory.
    rig.Write(0x10, 0x55);
    EXPECT_EQ(rig.Read(0x10), 0x00);
    EXPECT_EQ(rig.Image()[0x10], 0x00);
}

// Command 1 lets the first MSM5205 play what the NMI feeds it. Any other is the period of a tone.
// clang-format off
const Bytes kTonePlayer = [] {
    Bytes rom(0x2000);
    const auto put = [&](int address, const Bytes& bytes) { std::ranges::copy(bytes, rom.begin() + address - 0xE000); };
    put(0xE000, {
        0x8E, 0x00, 0xFF,             // reset:  lds #$FF
        0x86, 0xFF, 0x97, 0x00,       //         ldaa #$FF / staa P1DDR
        0x97, 0x01,                   //         staa P2DDR
        0x0E, 0x20, 0xFD,             // idle:   cli / bra idle
    });
    put(0xE010, {
        0x97, 0x02,                   // select: staa P1DATA
        0x86, 0x0D, 0x97, 0x03,       //         ldaa #$0D / staa P2DATA
        0x86, 0x08, 0x97, 0x03, 0x39, //         ldaa #$08 / staa P2DATA / rts
    });
    put(0xE020, {
        0xBD, 0xE0, 0x10, 0xD7, 0x02, // write:  jsr select / stab P1DATA
        0x86, 0x09, 0x97, 0x03,       //         ldaa #$09 / staa P2DATA
        0x4A, 0x97, 0x03, 0x39,       //         deca / staa P2DATA / rts
    });
    put(0xE030, {
        0x86, 0x0E, 0xBD, 0xE0, 0x10, // irq:    ldaa #14 / jsr select
        0x7F, 0x00, 0x00, 0xD6, 0x02, //         clr P1DDR / ldab P1DATA
        0x73, 0x00, 0x00,             //         com P1DDR
        0xC1, 0x01, 0x27, 0x11,       //         cmpb #1 / beq sample
        0x4F, 0xBD, 0xE0, 0x20,       //         clra / jsr write
        0xCC, 0x07, 0x3E,             //         ldd #$073E
        0xBD, 0xE0, 0x20,             //         jsr write
        0xCC, 0x08, 0x0F,             //         ldd #$080F
        0xBD, 0xE0, 0x20, 0x3B,       //         jsr write / rti
        0xCC, 0x0F, 0xFE,             // sample: ldd #$0FFE
        0xBD, 0xE0, 0x20,             //         jsr write
        0xCC, 0x08, 0x00,             //         ldd #$0800
        0xBD, 0xE0, 0x20, 0x3B,       //         jsr write / rti
    });
    put(0xE080, {
        0x7C, 0x00, 0x80, 0x96, 0x80, // nmi:    inc $80 / ldaa $80
        0x84, 0x08, 0x8A, 0x04,       //         anda #8 / oraa #4
        0xB7, 0x08, 0x01, 0x3B,       //         staa $0801 / rti
    });
    put(0xFFF8, {0xE0, 0x30, 0x00, 0x00, 0xE0, 0x80, 0xE0, 0x00});
    return rom;
}();
// clang-format on

TEST(M62, SoundProgramPlaysAToneAndFeedsASample) {
    CBoardRig rig;
    ASSERT_TRUE(rig.Start(kLodeRunner, {{"lr-a-3h", kTonePlayer}}));
    rig.host.SendCommand(127);
    EXPECT_EQ(PeakOf(Left(rig.Render(0.9))), 0);
    rig.Render(0.2);
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 894'886.0 / 16 / 127, 1);

    // A period of the sample clock lasts one slice longer than its 96 clocks.
    rig.host.SendCommand(1);
    rig.Render(0.1);
    EXPECT_NEAR(PitchOf(Left(rig.Render(0.2))), 1 / (96 / 492'187.0 + 10e-6) / 16, 2);
}

} // namespace
} // namespace vorna::test
