/*
 * Checks boards with OPL chips whose interrupts and commands may share one line. The voices and
 * rows describe each board for VORNA_WIRING, and the tests follow the enabling code 13, the shared
 * interrupt of the Ikari boards and the placing of one program ROM. On the Ikari boards the status
 * at 0xF800 joins the parts: it names the sources that are waiting, and writes to it acknowledge
 * them.
 */
#include "boards/snk/commands.h"
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const RegisterPair kChipA(0xE800, 0xEC00);
const RegisterPair kChipB(0xF000, 0xF400);

const Voice kAcknowledgeAll = [](CBoardRig& rig) { rig.Write(0xF800, 0x00); };

// All sources are acknowledged first, so that the status read at the end holds this chip's bit
// alone: 1 for the first chip, 2 for the second.
Voice IkariFm(RegisterPair chip, int source) {
    return [=](CBoardRig& rig) {
        kAcknowledgeAll(rig);
        Opl(chip, {.interrupt = kIrq})(rig);
        EXPECT_EQ(rig.Read(0xF800), source);
    };
}

// From the fourth ROM. Addresses count 32 bytes.
const Voice kY8950Adpcm = [](CBoardRig& rig) {
    // Start 0x1800 times 32 is 0x30000, and the sample memory begins at 0x10000 in the image,
    // hence 0x40000. The end, 0x181F, takes in 32 units, or 0x400 bytes. Register 7 starts the
    // sample and so comes last.
    rig.Poke(0x40000, AdpcmWave(0x400));
    kChipB.Write(rig,
                 {{0x09, 0x00}, {0x0A, 0x18}, {0x0B, 0x1F}, {0x0C, 0x18}, {0x11, 0x40}, {0x12, 0xFF}, {0x07, 0xA0}});
};

// Copies objects defined above it. Globals of one file are initialised in their order, so it has
// to stay below them.
const std::vector kWithY8950 = {IkariFm(kChipA, 1), IkariFm(kChipB, 2), kY8950Adpcm};

// clang-format off
const BoardRow kRows[] = {
    {.name = "Aso", .id = 550, .arrives = {0xD000, {0xE000, 0}, {0xD000, 0}}, .interrupt = kIrq, .stopCode = {},
     .voices = {Opl(0xF000, {.interrupt = kIrq})}},
    {.name = "Ikari", .id = 552, .prepare = kAcknowledgeAll, .arrives = {0xE000, {0xF800, 8}}, .interrupt = kIrq,
     .stopCode = {}, .voices = {IkariFm(kChipA, 1), IkariFm(kChipB, 2)}},
    {.name = "PsychoSoldier", .id = 555, .prepare = kAcknowledgeAll, .arrives = {0xE000}, .interrupt = kIrq,
     .stopCode = {}, .voices = kWithY8950},
    {.name = "ChopperI", .id = 559, .prepare = kAcknowledgeAll, .arrives = {0xE000}, .interrupt = kIrq,
     .stopCode = {}, .voices = kWithY8950},
    {.name = "Pow", .id = 560, .arrives = {0xF800}, .interrupt = kNmi, .stopCode = {},
     .voices = {Opl({Port(0x00), Port(0x20)}, {.interrupt = kIrq}), Upd7759(Port(0x40), {}, 0x10000)}},
};
// clang-format on

VORNA_WIRING(Snk, kRows);

TEST(SnkOpl, EnablesTheProgramAtTheStartAndAfterAStop) {
    for (const auto& [id, latch, stopCode] : {std::tuple{550, 0xD000, 10}, {560, 0xF800, 64}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        EXPECT_EQ(rig.Read(latch), 13);
        rig.host.StopSound();
        rig.host.SendCommand(kCommand);
        // After a stop the program gets the stop code, then 13 four times, and just then the
        // waiting command.
        EXPECT_THAT(CommandsAt(rig, latch), ElementsAre(stopCode, 13, 13, 13, 13, kCommand));
    }
}

TEST(Ikari, SourcesShareOneInterruptUntilEachIsAcknowledged) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(554));
    EXPECT_EQ(rig.Read(0xE000), 13);
    IkariFm(kChipA, 1)(rig);
    rig.Deliver(kCommand);
    // The chip already holds the shared line, so the command raises no new interrupt and just adds
    // its bit: 1 + 8 = 9.
    EXPECT_THAT(rig.interrupts, IsEmpty());
    EXPECT_EQ(rig.Read(0xF800), 9);
    // With bit 7 set the write clears the chip's bit but spares the command's.
    rig.Write(0xF800, 0x80);
    EXPECT_EQ(rig.Read(0xF800), 8);

    // The command still waits, and a RETI raises the interrupt again where a RETN does not. Once
    // all is acknowledged, a further RETI adds nothing to the list.
    rig.Board().InterruptReturn(RETURN_RETN);
    EXPECT_THAT(rig.interrupts, IsEmpty());
    rig.Board().InterruptReturn(RETURN_RETI);
    EXPECT_THAT(rig.interrupts, ElementsAre(kIrq));

    kAcknowledgeAll(rig);
    rig.Board().InterruptReturn(RETURN_RETI);
    EXPECT_THAT(rig.interrupts, ElementsAre(kIrq));
}

TEST(Ikari, MovesAProgramDownOnlyIfItBeginsBlank) {
    Bytes dump = RandomBytes(0x10000, 1);
    // 16 zero bytes make the start blank, so the image takes the dump from 0x4000 on. A single
    // nonzero byte, at offset 15, is enough to keep the dump where it is.
    std::fill_n(dump.begin(), 16, 0);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(565, {{"g03", dump}}));
    EXPECT_TRUE(std::ranges::equal(rig.Image().Slice(0, 0xC000), std::span(dump).subspan(0x4000)));

    dump[15] = 1;
    ASSERT_TRUE(rig.StartHalted(565, {{"g03", dump}}));
    EXPECT_TRUE(std::ranges::equal(rig.Image().Slice(0, 0xC000), std::span(dump).first(0xC000)));
}

} // namespace
} // namespace vorna::test
