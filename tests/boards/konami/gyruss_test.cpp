#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

Voice PsgAt(int port) {
    return Psg({Port(port), Port(port + 2)});
}

const BoardRow kRows[] = {
    {.name = "Gyruss",
     .id = 23,
     .arrives = {0x8000},
     .interrupt = kIrq,
     .voices = {PsgAt(0x00), PsgAt(0x04), PsgAt(0x08), PsgAt(0x0C), PsgAt(0x0110), Dac(Port(0x101, 1)),
                Dac(Port(0x301, 1))}}, // the I8039's ports have nine bits
};

VORNA_WIRING(KonamiGyruss, kRows);

TEST(Gyruss, ThirdPsgReadsTheTimerSequence) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(23));
    rig.Write(Port(0x08), 14);
    std::vector<int> seen = {rig.Read(Port(0x09))};
    for (int step = 0; step < 100; ++step) {
        rig.RenderFrames(4);
        if (const int value = rig.Read(Port(0x09)); value != seen.back())
            seen.push_back(value);
    }
    const std::vector round = {0, 1, 2, 3, 4, 9, 10, 11, 10, 13, 0};
    EXPECT_TRUE(std::search(seen.begin(), seen.end(), round.begin(), round.end()) != seen.end())
        << testing::PrintToString(seen);
}

TEST(Gyruss, WritesOutsideTheRamAreLost) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(23));
    for (const auto& [address, kept] : Writes{{0x63FF, 1}, {0x6400, 0}, {0x80FF, 1}, {0x8100, 0}}) {
        rig.Write(address, 1);
        EXPECT_EQ(rig.Read(address), kept) << std::hex << address;
    }
}

// The Z80 hands each command on to the I8039.
// clang-format off
const Bytes kZ80Program = [] {
    Bytes rom = {
        0x31, 0x00, 0x64, //       ld sp,$6400
        0xED, 0x56,       //       im 1
        0xFB, 0x18, 0xFD, // idle: ei / jr idle
    };
    rom.resize(0x38);
    rom.insert(rom.end(), {
        0x3A, 0x00, 0x80, //       ld a,($8000)
        0xD3, 0x18,       //       out ($18),a
        0xD3, 0x14,       //       out ($14),a
        0xC9,             //       ret
    });
    return rom;
}();

// That plays a square wave, each half of which lasts 200 cycles for each count of the command, and 11 more.
const Bytes kI8039Program = [] {
    Bytes rom = {
        0x04, 0x08, 0x00, //       jmp start
        0x80, 0xAA, 0x93, // int:  movx a,@r0 / mov r2,a / retr
        0x00, 0x00,
        0x27, 0xAA, 0x05, // start: clr a / mov r2,a / en i
        0xFA, 0xC6, 0x0B, // half: mov a,r2 / jz half
        0xAB,             //       mov r3,a
        0xFC, 0x37, 0xAC, //       mov a,r4 / cpl a / mov r4,a
        0x39,             //       outl p1,a
    };
    rom.resize(0x13 + 198); // wait: nop ...
    rom.insert(rom.end(), {
        0xEB, 0x13,       //       djnz r3,wait
        0x04, 0x0B,       //       jmp half
    });
    return rom;
}();
// clang-format on

TEST(Gyruss, SecondCpuPlaysTheCommandIntoTheWavFileUntilTheStop) {
    const CTempFolder folder;
    CBoardRig rig;
    rig.settings.WavDir = folder.Path();
    ASSERT_TRUE(rig.Start(23, {{"gyrussk.1a", kZ80Program}, {"gyrussk.3a", kI8039Program}}));
    rig.host.SetStartDelay(0, false);
    EXPECT_EQ(RmsOf(Left(rig.Render(0.1))), 0);

    rig.host.SetWavLogging(true);
    for (const auto& [command, file] : {std::pair{2, "gyruss_02.wav"}, {5, "gyruss_05.wav"}}) {
        rig.host.SendCommand(command);
        rig.Render(0.3);
        rig.host.StopSound();
        rig.Render(0.06);
        EXPECT_EQ(RmsOf(Left(rig.Render(0.02))), 0);

        const Samples wave = Left(ReadWav(folder / file));
        const double pitch = 500'000 / (2.0 * (200 * command + 11));
        EXPECT_NEAR(PitchOf(std::span(wave).last(wave.size() / 2)), pitch, pitch / 100);
    }
}

} // namespace
} // namespace vorna::test
