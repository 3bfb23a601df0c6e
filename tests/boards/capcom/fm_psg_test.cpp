/*
 * Lists the Capcom boards with FM, PSG or sample chips for the wiring checks, and tests what those
 * rows do not say: clock tempo, the end of the program ROM, PSG registers, and the latch, banks
 * and sample rate of title 181 and its kin. The tests start the board halted and reach it over the
 * bus. Many loop over title ids with one rig, which StartHalted sets up anew for each.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

// Each address is listed twice, as the FM part and the PSG part of one chip. Passing {} for the
// timer gives an interrupt of kind none, as in the rows for Commando and GunSmoke.
std::vector<Voice> TwoOpn(int first, int second, Interrupt timer = kIrq) {
    return {Opn(first, {.interrupt = timer}), Opn(second, {.interrupt = timer}), Psg(first), Psg(second)};
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "BionicCommando", .id = 159, .arrives = {0xA000}, .interrupt = kNmi,
     .voices = {Opm(0x8000, {.interrupt = kIrq})}},
    {.name = "BlackDragon", .id = 161, .arrives = {0xC800}, .interrupt = kNmi, .voices = TwoOpn(0xE000, 0xE002)},
    {.name = "Commando", .id = 150, .arrives = {0x6000}, .stopCode = 0xFC, .voices = TwoOpn(0x8000, 0x8002, {})},
    {.name = "Cps1", .id = 181, .arrives = {0xF008, {0xF00A, 0}}, .stopCode = 0xF7,
     .voices = {Opm(0xF000, {.interrupt = kIrq}), Msm6295(0xF002, 0x20000)}},
    {.name = "ExedExes", .id = 170, .prepare = [](CBoardRig& rig) { EXPECT_EQ(rig.Read(0x6000), 0xFF); },
     .arrives = {0x6000, 0x6000}, .stopCode = 0x36, .voices = {Psg(0x8000), Sn76496(0x8002), Sn76496(0x8003)}},
    {.name = "F1Dream", .id = 164, .arrives = {0xE000}, .voices = TwoOpn(0x8000, 0xA000)},
    {.name = "GunSmoke", .id = 153, .arrives = {0xC800}, .stopCode = 0xF7, .voices = TwoOpn(0xE000, 0xE002, {})},
    {.name = "LastDuel", .id = 167, .arrives = {0xF800}, .stopCode = 0xFE, .voices = TwoOpn(0xE800, 0xF000)},
    {.name = "MadGear", .id = 166, .arrives = {0xF006}, .voices = TwoOpn(0xF000, 0xF002)},
    {.name = "SideArms", .id = 157, .arrives = {0xD000}, .voices = TwoOpn(0xF000, 0xF002)},
    {.name = "Sonson", .id = 168, .arrives = {0xA000}, .interrupt = kFirq, .voices = {Psg(0x2000), Psg(0x4000)}},
    {.name = "SpeedRambler", .id = 155, .arrives = {0xE000}, .stopCode = 0xFE, .voices = TwoOpn(0x8000, 0xA000)},
    {.name = "StreetFighter", .id = 162, .arrives = {0xC800}, .voices = {Opm(0xE000, {.interrupt = kIrq})}},
    {.name = "TigerRoad", .id = 163, .arrives = {0xE000}, .voices = TwoOpn(0x8000, 0xA000)},
};
// clang-format on

VORNA_WIRING(CapcomFmPsg, kRows);

// Half a second is 500 ms, so a period of 4 ms must give 125 interrupts, and 4.2 ms about 119,
// each give or take one. Only IRQs on CPU 0 are counted, as kIrq names that CPU.
TEST(Capcom, ClockInterruptsSetTheTempo) {
    CBoardRig rig;
    for (const auto& [id, milliseconds] :
         std::map<int, double>{{150, 4.2}, {153, 4.5}, {160, 4.2}, {168, 4.15}, {170, 4.15}, {241, 4}, {291, 4}}) {
        // This also empties the list of interrupts, without which the counts of the titles would
        // add up.
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Run(0.5);
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kIrq), 500 / milliseconds, 1) << "title " << id;
    }
}

// Each row holds the id, the last address of ROM and the first of RAM. For 150 the RAM follows the
// ROM directly; for 153 it starts at 0xC000, yet 0x8000 must take a write too.
TEST(Capcom, ProgramRomEndsWhereTheBoardsMapSays) {
    CBoardRig rig;
    for (const auto& [id, lastRom, firstRam] : {std::array{150, 0x3FFF, 0x4000},
                                                {153, 0x7FFF, 0xC000},
                                                {161, 0x7FFF, 0xC000},
                                                {166, 0x7FFF, 0xD000},
                                                {167, 0x9FFF, 0xE000}}) {
        // The program is made up of zero bytes, so a ROM address that ignores the 0xA5 still reads
        // 0.
        ASSERT_TRUE(rig.StartHalted(id));
        for (const int address : {lastRom, lastRom + 1, firstRam})
            rig.Write(address, 0xA5);
        EXPECT_EQ(rig.Read(lastRom), 0) << "title " << id;
        EXPECT_EQ(rig.Read(lastRom + 1), 0xA5) << "title " << id;
        EXPECT_EQ(rig.Read(firstRam), 0xA5) << "title " << id;
    }
}

// If the two chips shared their registers, the 0x34 written last to register 0 would come back
// from both.
TEST(Capcom, EachOfTwoPsgsReadsBackItsOwnRegister) {
    CBoardRig rig;
    for (const auto& [id, first, second] : {std::array{150, 0x8000, 0x8002}, {168, 0x2000, 0x4000}}) {
        ASSERT_TRUE(rig.StartHalted(id));
        RegisterPair(first).Write(rig, {{0, 0x12}, {2, 0x56}});
        RegisterPair(second).Write(rig, {{0, 0x34}});
        // Register 2 was the last one written on the first chip, so register 0 must be selected
        // again. The second chip gets no such write: its own selection has to have survived this
        // one.
        rig.Write(first, 0);
        EXPECT_EQ(rig.Read(first + 1), 0x12) << "title " << id;
        EXPECT_EQ(rig.Read(second + 1), 0x34) << "title " << id;
    }
}

// The codes lie on both sides of a step: 0xEF puts 0x00 in the control latch and 0xF0 puts 0xF0
// there. The first read empties it, and the next gives 0xFF.
TEST(Cps1, ControlLatchReadsOnce) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(181));
    // Before any command the latch reads 0xFF, not 0.
    EXPECT_EQ(rig.Read(0xF008), 0xFF);
    for (const auto& [code, control] : Writes{{0xEF, 0x00}, {0xF0, 0xF0}}) {
        rig.Deliver(code);
        EXPECT_EQ(rig.Read(0xF00A), control);
        EXPECT_EQ(rig.Read(0xF00A), 0xFF);
    }
}

// Only the lowest bit of the value counts: the window at 0x8000 shows the program from 0x8000 +
// bit * 0x4000. So 0xFF gives 0xC000, the last 16 KB of the 64 KB file, and not an offset beyond
// it.
TEST(Cps1, BankStaysInsideTheProgramRom) {
    const Bytes program = RandomBytes(0x10000, 1);
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(181, {{"sf2_09.rom", program}}));
    for (const auto& [value, offset] : Writes{{0x00, 0x8000}, {0x01, 0xC000}, {0xFE, 0x8000}, {0xFF, 0xC000}}) {
        rig.Write(0xF004, value);
        EXPECT_EQ(rig.Read(0x8000), program[offset]) << value;
    }
}

// Both titles play the same sample, each on a fresh rig, so the ratio of the pitches leaves only
// the difference in rate.
TEST(Cps1, SampleRateFollowsTheTitlesSsPin) {
    const auto pitchOn = [](int id) {
        CBoardRig rig;
        EXPECT_TRUE(rig.StartHalted(id));
        Msm6295(0xF002, 0x20000)(rig);
        return PitchOf(Left(rig.Render(0.2)));
    };
    // The ratio is 0.8: title 205 must sound at four fifths of the pitch of 181, and anything from
    // 0.77 to 0.83 passes.
    EXPECT_NEAR(pitchOn(205) / pitchOn(181), 132.0 / 165, 0.03);
}

} // namespace
} // namespace vorna::test
