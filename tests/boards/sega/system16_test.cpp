/*
 * Drives a few sound boards through their ports and checks what the sound CPU and the listener get
 * back. The rows hand each board's command ports, interrupt, stop code and voices to VORNA_WIRING,
 * while the tests start a new rig for each title and look at one property of it. The speech voice
 * depends on order, because its two control writes come before the data.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {
namespace {

const Place kControl = Port(0x40);
const Place kData = Port(0x80);

void StartSpeech(CBoardRig& rig) {
    // Bit 7 goes from 0 to 1 between these two writes. The request test below turns on that bit:
    // 0x40 gives no requests, while 0x80 gives as many as 0xC0.
    rig.Write(kControl, 0x40);
    rig.Write(kControl, 0xC0);
    rig.Write(kData, 0x5F);
}

void Speech(CBoardRig& rig) {
    StartSpeech(rig);
    for (const u8 byte : AdpcmWave(64))
        rig.Write(kData, byte);
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "System16A", .id = 656, .arrives = {Port(0xC0), 0xE800}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opm(Port(0x00))}},
    {.name = "System16B", .id = 688, .arrives = {Port(0xC0), 0xE800}, .interrupt = kIrq, .stopCode = 0x3F,
     .voices = {Opm(Port(0x00)), Speech}},
    {.name = "BingoCircus", .id = 790, .arrives = {Port(0xC0), {0xE800, 0}}, .interrupt = kNmi, .stopCode = 0xFF,
     .voices = {Opm(Port(0x00))}},
};
// clang-format on

VORNA_WIRING(SegaSystem16, kRows);

TEST(System16, ProgramIsAtAddressZero) {
    for (const auto& [id, name] : {std::pair{656, "epr-7464.1b"}, {660, "SHINOBI.A7"}, {790, "12639.epr"}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{name, {0xF3}}}));
        EXPECT_EQ(rig.Read(0x0000), 0xF3) << id;
    }
}

TEST(System16B, WindowShowsTheSampleRoms) {
    for (const auto& [id, name, bank] :
         {std::tuple{660, "SHINOBI.A8", 0}, {667, "PASSSHOT.A11", 6}, {668, "opr11673", 8}, {673, "TT0246FF.ROM", 2}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id, {{name, {0x77}}}));
        // The low bits carry the bank, so bank 6 is written as 0xB6.
        rig.Write(kControl, 0xB0 | bank);
        EXPECT_EQ(rig.Read(0x8000), 0x77) << id;
    }
}

// A request takes 250 microseconds and one slice.
TEST(System16B, SpeechChipAsksForBytesFromItsStartToItsReset) {
    for (const auto& [control, requests] : Writes{{0x00, 0}, {0x40, 0}, {0x80, 38}, {0xC0, 38}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(660));
        StartSpeech(rig);
        rig.Write(kControl, control);
        // 10 ms hold 38 requests of about 263 microseconds, not the 40 that 250 alone would give.
        rig.Run(0.01);
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), requests, 1) << control;
    }
}

TEST(System16B, TwoTitlesFoldTheYm2151ToMono) {
    for (const auto& [id, mono] : {std::pair{662, true}, {663, true}, {660, false}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        Opm(Port(0x00))(rig);
        RegisterPair(Port(0x00)).Write(rig, {{0x20, 0x47}}); // one side only
        const std::vector<StereoFrame> frames = rig.Render(0.02);
        // Title 660 has to differ, which also proves that the voice sounds, since two silent sides
        // would be equal.
        EXPECT_EQ(Left(frames) == Right(frames), mono) << id;
    }
}

} // namespace
} // namespace vorna::test
