/*
 * Checks boards whose sound comes from Namco's wave generators, some with an OPM beside them.
 * Table rows pair set ids with command addresses and voices that set a waveform and its registers.
 * The request flag tests compare copies of the whole address space, so a stray write shows up as
 * well. The rest cover the System 1, System 86 and Mappy families: handshakes with the main CPU,
 * ROM placement, and the timers and switches that the program controls by its own writes.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {
namespace {

// The program puts waveform 1 into the wave RAM, which the registers follow.
Voice StereoWsg(int waveRam) {
    return [=](CBoardRig& rig) {
        // Waveform 1 takes bytes 16 to 31 of the wave RAM, and half of them high and half low make
        // one square period.
        for (int step = 0; step < 16; ++step)
            rig.Write(waveRam + 16 + step, step < 8 ? 0x60 : 0xA0);
        for (const auto& [reg, value] : Writes{{0, 0x0F}, {1, 0x10}, {2, 0x80}, {4, 0x0F}})
            rig.Write(waveRam + 0x138 + reg, value);
    };
}

void MappyWsg(CBoardRig& rig) {
    // The waveform lies just beyond the 64 KB address space, where the program cannot write, so it
    // is poked into the image.
    rig.Poke(0x10000, SquareWave(32, 0x0, 0xF));
    rig.Write(0x3B, 0x0F);
    rig.Write(0x3D, 0x40);
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "System1", .id = 1330, .arrives = {0x7100, {0x7101, 0x60}}, .stopCode = 0x80,
     .voices = {Opm(0x4000, {.interrupt = kFirq}), StereoWsg(0x5000)}},
    {.name = "System86", .id = 1320, .arrives = {0x1380}, .voices = {Opm(0x2000), StereoWsg(0x1000)}},
    {.name = "WonderMomo", .id = 1322, .arrives = {0x1380}, .voices = {Opm(0x3800)}},
    {.name = "Ishtar", .id = 1323, .arrives = {0x1380}, .voices = {Opm(0x6000)}},
    {.name = "Genpei", .id = 1326, .arrives = {0x1380}, .voices = {Opm(0x2800)}},
    // The test's command lies beyond the flags of this board.
    {.name = "Mappy", .id = 1307, .arrives = {{0x40 + kCommand, 0}}, .stopCode = {}, .voices = {MappyWsg}},
};
// clang-format on

VORNA_WIRING(NamcoWsg, kRows);

// Returns a copy, so it keeps its contents while the board goes on writing to the image.
Bytes AddressSpaceOf(CBoardRig& rig) {
    const std::span<const u8> bytes = rig.Image().Slice(0, 0x10000);
    return {bytes.begin(), bytes.end()};
}

TEST(NamcoRequestFlags, StopTurnsPendingRequestsIntoStopRequests) {
    // A stop flag lies a fixed distance above its request flag, and the distance depends on the
    // board: 0x5245 + 0x40 = 0x5285 for 1335, 0x528F + 0x50 = 0x52DF for 1331, and 0x40 + 0x20 =
    // 0x60 for 1308.
    for (const auto& [id, code, request, stop] : {std::tuple{1335, 0x105, 0x5245, 0x5285},
                                                  {1331, 0x14F, 0x528F, 0x52DF},
                                                  {1308, 0x00, 0x0040, 0x0060},
                                                  {1308, 0x1F, 0x005F, 0x007F}}) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        // Taken before the delivery, so the comparison below allows one changed byte and no other.
        Bytes expected = AddressSpaceOf(rig);
        expected[request] = 1;
        rig.Deliver(code);
        EXPECT_TRUE(AddressSpaceOf(rig) == expected);
        rig.DeliverStop();
        EXPECT_EQ(rig.Read(request), 0);
        EXPECT_EQ(rig.Read(stop), 1);
        // The neighbouring stop flag has to stay clear, or a stop would mark sounds that were not
        // pending. For request 0x40 the byte below its stop flag, 0x5F, is still a request flag,
        // so the one above is read.
        EXPECT_EQ(rig.Read(request == 0x40 ? stop + 1 : stop - 1), 0);
    }
}

TEST(NamcoRequestFlags, CodesBeyondTheFlagsDoNothing) {
    // For each board the last code with a flag stands beside the first one without, such as 0x17F
    // and 0x180 for 1335. The -1 covers a negative code.
    for (const auto& [id, code, hasFlag] : {std::tuple{1335, 0x17F, true},
                                            {1335, 0x180, false},
                                            {1331, 0x19F, true},
                                            {1331, 0x1A0, false},
                                            {1307, 0x3F, true},
                                            {1307, 0x40, false},
                                            {1307, -1, false}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        const Bytes before = AddressSpaceOf(rig);
        rig.Deliver(code);
        EXPECT_EQ(AddressSpaceOf(rig) != before, hasFlag) << id << " " << code;
    }
}

TEST(NamcoSystem1, MainCpuIsReadyAndEchoesOnce) {
    for (const auto& [id, ready, echo] : {std::tuple{1335, 0x5001, 0x33}, {1330, 0x7000, 0}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        EXPECT_EQ(rig.Read(ready), 0xA6) << id;
        rig.Write(0x5002, 0x33);
        // The second write shows that the echo happens once: 0x5002 takes 0x44, while 0x5000 keeps
        // the 0x33 of the first.
        rig.Write(0x5002, 0x44);
        EXPECT_EQ(rig.Read(0x5000), echo) << id;
        EXPECT_EQ(rig.Read(0x5002), 0x44) << id;
    }
}

TEST(NamcoSystem1, ProgramIsBankedAndPacedByATimer) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1335, {{"g88_snd0.rom", {0x11}}, {"g88_snd1.rom", {0x22}}}));
    EXPECT_EQ(rig.Read(0x0000), 0x11);
    rig.Write(0xC000, 0x45);
    // Writing to 0xC000 switches the bank and is kept in the image, but reads there give ROM, so
    // the image is the only place to see the value.
    EXPECT_EQ(rig.Image()[0xC000], 0x45);
    EXPECT_EQ(rig.Read(0x0000), 0x22);
    EXPECT_EQ(rig.Read(0xC000), 0x11);
    // 50 interrupts in 0.82 seconds are one every 16.4 ms.
    rig.Run(0.82);
    EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), 50, 1);
}

TEST(NamcoSystem86, RomsAreWhereTheProgramLooks) {
    // The marks tell which part of the ROM an address shows. On 1326, 0x4002 gives ROM offset
    // 0x0002, but on 1323 it gives offset 0x2002, the same byte as at 0x6002.
    Bytes program(0x8000);
    program[0x0002] = 0x11;
    program[0x2002] = 0x22;
    program[0x7FFF] = 0x33;
    for (const auto& [id, name, at4002] : {std::tuple{1326, "gt1-3.6b", 0x11}, {1323, "ri1-4.6b", 0x22}}) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{name, program}, {"rt1-mcu.bin", {0x44}}}));
        for (const auto& [address, byte] : Writes{{0x4002, at4002}, {0x6002, 0x22}, {0xBFFF, 0x33}, {0xF000, 0x44}})
            EXPECT_EQ(rig.Read(address), byte);
    }
}

TEST(NamcoSystem86, OutputCompareInterruptsEachTimeTheCounterComesRound) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1320));
    for (const auto& [reg, value] : Writes{{0x0B, 0x12}, {0x0C, 0x34}, {0x08, 0x08}})
        rig.Write(reg, value);
    const int count = rig.Read(0x09);
    rig.Run(0.01);
    // Register 0x09 is the upper byte of the 16-bit counter, so 15,150 counts in 10 ms move it by
    // about 59. The mask keeps the difference right when that byte wraps.
    EXPECT_NEAR((rig.Read(0x09) - count) & 0xFF, 15'150 / 256, 1);
    // The compare value matches once in 65,536 counts, about every 43 ms, which makes ten matches
    // in the 0.433 seconds since the start.
    rig.Run(0.423);
    EXPECT_NEAR(rig.interrupts.size(), 10, 1);
}

TEST(Mappy, ProgramSwitchesItsTimerInterrupt) {
    for (const auto& [id, off, on] : {std::tuple{1307, 0x2000, 0x2001}, {1318, 0x6000, 0x4000}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        // The interrupt may come only in the middle one of three equal runs, between the two
        // writes. Ten in 0.166 seconds is one every 16.6 ms; a timer that ran from the start or
        // ignored the second write would give about 20.
        for (const int address : {on, off}) {
            rig.Run(0.166);
            rig.Write(address, 0);
        }
        rig.Run(0.166);
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), 10, 1) << id;
    }
}

TEST(Mappy, ProgramSwitchesTheSound) {
    for (const auto& [id, off, on] : {std::tuple{1307, 0x2006, 0x2007}, {1317, 0x2000, 0x2001}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        MappyWsg(rig);
        // The address is the switch, not the value: 0xFF turns the sound off and 0 turns it on.
        // The voice set up before has to survive the silence, as it is not written again.
        rig.Write(off, 0xFF);
        EXPECT_EQ(PeakOf(Left(rig.Render(0.02))), 0) << id;
        rig.Write(on, 0);
        EXPECT_GT(PeakOf(Left(rig.Render(0.02))), 0) << id;
    }
}

TEST(Mappy, MainCpuGreetsTheProgramAtPowerOn) {
    for (const auto& [id, expected] : {std::pair{1309, "CKGO.."}, {1313, "\x11....."}, {1307, "......"}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        std::string found;
        for (int look = 0; look < 3; ++look) {
            // Dots overwrite the last answer, so a letter that is read afterwards is new. The
            // first two looks find CK and GO, and the third finds the dots alone.
            rig.Write(0x40, '.');
            rig.Write(0x41, '.');
            found += static_cast<char>(rig.Read(0x40));
            found += static_cast<char>(rig.Read(0x41));
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(Mappy, ToyPopStartsItsTimerInterruptByReadingOnce) {
    for (const auto& [id, starts] : {std::pair{1317, true}, {1318, false}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        // The second round repeats the same steps and expects nothing, because the read starts the
        // timer only once; the write to 0x6000 has switched it off again.
        for (const bool runs : {starts, false}) {
            rig.Write(0x6000, 0);
            rig.Read(0x03FC);
            rig.interrupts.clear();
            rig.Run(0.02);
            EXPECT_EQ(!rig.interrupts.empty(), runs) << id;
        }
    }
}

} // namespace
} // namespace vorna::test
