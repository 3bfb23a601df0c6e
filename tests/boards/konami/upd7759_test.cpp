/*
 * Checks boards with a uPD7759 for speech: how it is wired, when it is busy and what an empty
 * socket reads as, along with the gated NMI of Main Event. The rigs are halted, and one test calls
 * InterruptReturn itself in place of an interrupt handler's end.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 30 has 3 in bits 4 and 5, a bank of 0x20000 bytes, so the sample is at 0x90000 + 3 * 0x20000 =
// 0xF0000.
const Voice kMainEventSpeech = After({{0xF000, 0x30}}, Upd7759(0x9000, {{0xE000, 0x01}}, 0xF0000));
const Voice kTwin16Speech = Upd7759(0xD000, {{0xE000, 0x01}, {0xE000, 0x00}}, 0x30000);

void TitleTune(CBoardRig& rig) {
    rig.Poke(0x50000, SquareWave(0x2000, 0xE0, 0xFF));
    rig.Write(0x9000, 0x04);
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "88Games", .id = 76, .arrives = {0xA000}, .interrupt = kIrq,
     .voices = {Opm(0xC000), Upd7759(0x9000, {{0xE000, 0x00}}, 0x10000),
                After({{0xE000, 0x05}}, Upd7759(0x9000, {{0xE000, 0x04}}, 0x30000))}},
    {.name = "MainEvent", .id = 30, .arrives = {0xA000}, .interrupt = kIrq,
     .voices = {After({{0xF000, 0x0D}}, K007232(0xB000, 0x70000, 1)), Upd7759(0x9000, {{0xE000, 0x01}}, 0x90000),
                kMainEventSpeech}},
    {.name = "Twin16", .id = 9, .arrives = {0xA000}, .interrupt = kIrq,
     .voices = {Opm(0xC000), After({{0xF000, 0x0F}}, K007232(0xB000, 0x10000)), kTwin16Speech, TitleTune}},
};
// clang-format on

VORNA_WIRING(KonamiUpd7759, kRows);

TEST(KonamiUpd7759, SpeechIsBusyUntilItIsReset) {
    const struct {
        int id;
        Voice speak;
        int idle, reset, value;
    } cases[] = {{30, kMainEventSpeech, 0xD000, 0xE000, 0x02}, {7, kTwin16Speech, 0xF000, 0x9000, 0x05}};
    for (const auto& [id, speak, idle, reset, value] : cases) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        speak(rig);
        // 0 means busy. No time is rendered before the next read, so it is the reset and not the
        // end of the speech that brings the 1.
        EXPECT_EQ(rig.Read(idle), 0);
        rig.Write(reset, value);
        EXPECT_EQ(rig.Read(idle), 1);
    }
}

TEST(MainEvent, TickBehindTheGateComesAtTheFirstRetnAfterItOpens) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(30));
    rig.Render(0.005);
    // A RETN with the gate shut brings no NMI, nor does a RETI with it open. The next RETN does,
    // and the one after it finds nothing left.
    rig.Board().InterruptReturn(RETURN_RETN);
    rig.Write(0xE000, 0x04);
    rig.Board().InterruptReturn(RETURN_RETI);
    EXPECT_THAT(rig.interrupts, IsEmpty());

    rig.Board().InterruptReturn(RETURN_RETN);
    rig.Board().InterruptReturn(RETURN_RETN);
    EXPECT_THAT(rig.interrupts, ElementsAre(kNmi));
}

TEST(Twin16, EmptySocketsReadFF) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(12));
    EXPECT_THAT(rig.MadeUpFiles(), ElementsAre("mia.e03", "mia.e01"));
    // The speech ROM starts here. Its file is not in the list above, and the empty socket reads
    // FF.
    EXPECT_EQ(rig.Image()[0x30000], 0xFF);
}

} // namespace
} // namespace vorna::test
