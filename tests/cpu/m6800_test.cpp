#include "cpu/m6800/m6800.h"

#include "cpu/instruction_cases.h"

#include <algorithm>

namespace vorna::test {
namespace {

using S = M6800State;

// The handlers of OCI, IRQ, SWI and NMI are at 4000, 8000, A000 and C000: each is a NOP and an RTI.
const std::string kSystem = "s=07FF @FFF4=4000 @FFF8=8000A000C000 @4000=013B @8000=013B @A000=013B @C000=013B ";

class M6800 : public CCoreTest<S> {
protected:
    M6800()
        : CCoreTest(kM6800Core,
                    {{"pc", &S::pc}, {"a", &S::a}, {"b", &S::b}, {"x", &S::x}, {"s", &S::s}, {"cc", &S::cc}}) {}
};

TEST_F(M6800, InstructionsGiveTheDataSheetsResultsAndFlags) {
    const InstructionCase cases[] = {
        {"ADDA", "9B 20", "a=7F @20=01", "a=80 cc=2A", 3},
        {"SBCB with an unsigned index offset", "E2 FF", "x=2000 @20FF=01 b=01 cc=01", "b=FF cc=09", 5},
        {"STAA", "B7 2000", "a=80 cc=02", "@2000=80 cc=08", 5},
        {"STAA immediate", "87 00", "a=55", "@1001=55", 0},
        {"ABA", "1B", "a=88 b=88", "a=10 cc=23", 2},
        {"SBA", "10", "a=01 b=02", "a=FF cc=09", 2},
        {"CBA", "11", "a=05 b=05", "cc=04", 2},
        {"TAB", "16", "a=80 cc=03", "b=80 cc=09", 2},
        {"TBA", "17", "a=80", "a=00 cc=04", 2},
        {"DAA", "19", "a=9A", "a=00 cc=05", 2},
        {"LSRA sets V", "44", "a=01", "a=00 cc=07", 2},
        {"RORB clears V", "56", "b=01 cc=03", "b=80 cc=09", 2},
        {"ASR sets V", "77 2000", "@2000=80", "@2000=C0 cc=0A", 6},
        {"TST clears C", "6D 00", "x=2000 @2000=80 cc=03", "cc=08", 7},
        {"LSRD", "04", "a=81 b=01", "a=40 b=80 cc=03", 0},
        {"ASLD", "05", "a=80 b=80", "a=01 b=00 cc=03", 0},
        {"MUL leaves Z clear", "3D", "b=10 cc=01", "b=00 cc=00", 0},
        {"MUL leaves Z set", "3D", "a=0F b=10 cc=04", "a=00 b=F0 cc=05", 0},
        {"ADDD", "C3 0001", "a=FF b=FF", "a=00 b=00 cc=05", 0},
        {"SUBD", "93 20", "a=80 @20=0001", "a=7F b=FF cc=02", 0},
        {"CPX", "8C 2000", "x=1000", "cc=09", 3},
        {"LDD indexed", "EC 02", "x=FFFF @1=8001", "a=80 b=01 cc=08", 4},
        {"STD", "DD 20", "a=12 b=34", "@20=1234", 0},
        {"LDS", "8E 1234", "", "s=1234", 3},
        {"STX", "FF 2000", "x=8001", "@2000=8001 cc=08", 6},
        {"INX", "08", "x=FFFF cc=0B", "x=0000 cc=0F", 4},
        {"DEX", "09", "cc=04", "x=FFFF cc=00", 4},
        {"ABX", "3A", "b=FF x=0001", "x=0100", 0},
        {"XGDX", "18", "a=12 b=34 x=5678", "a=56 b=78 x=1234", 0},
        {"TSX", "30", "", "x=0800", 4},
        {"TXS", "35", "x=2000", "s=1FFF", 4},
        {"PSHB", "37", "b=12", "s=7FE @7FF=12", 4},
        {"PULA", "32", "@800=12", "s=800 a=12", 4},
        {"PSHX", "3C", "x=1234", "s=7FD @7FE=1234", 0},
        {"TAP", "06", "a=2A", "cc=2A", 2},
        {"TPA", "07", "cc=11", "a=D1", 2},
        {"AIM indexed", "61 0F 03", "x=2000 @2003=F0 cc=03", "@2003=00 cc=05", 0},
        {"OIM direct", "72 81 20", "@20=03", "@20=83 cc=08", 0},
        {"EIM direct", "75 81 20", "@20=03", "@20=82 cc=08", 0},
        {"TIM indexed", "6B 0F 03", "x=2000 @2003=F0", "cc=04", 0},
        {"BLT", "2D 80", "cc=02", "pc=0F82", 4},
        {"BRN", "21 80", "", "", 0},
        {"BSR", "8D 10", "", "pc=1012 s=7FD @7FE=1002", 8},
        {"JSR indexed", "AD 10", "x=2000", "pc=2010 s=7FD @7FE=1002", 8},
        {"JMP", "7E 2000", "", "pc=2000", 3},
        {"SWI", "3F", "a=0A b=0B x=1122", "pc=A000 cc=10 s=7F8 @7F9=C00B0A11221001", 12},
        {"RTI", "3B", "@800=210B0A11222000", "cc=21 a=0A b=0B x=1122 pc=2000 s=806", 19},
        {"undefined", "4E", "a=12", "", 0},
    };
    CheckInstructions(0x1000, kSystem + "cc=00", cases);
}

TEST_F(M6800, RunsAProgramFromReset) {
    // Adds the six-digit decimal number at $13 to the one at $10.
    Poke(0xFFFE, Hex("E000"));
    Poke(0xE000, Hex("CE 0012  C6 03  0C"      // LDX #$12; LDAB #3; CLC
                     "A6 00  A9 03  19  A7 00" // next: LDAA 0,X; ADCA 3,X; DAA; STAA 0,X
                     "09  5A  26 F5  20 FE")); // DEX; DECB; BNE next; BRA *
    Poke(0x10, Hex("199958 280149"));
    Reset();
    EXPECT_TRUE(Holds("pc=E000 cc=10"));
    EXPECT_EQ(Run(1000), 1000 + 4);
    EXPECT_TRUE(Holds("@10=480107"));
}

// What the HD6301 added costs nothing, however long a program runs and however a board slices its time, as long as
// its priced instructions pay for it. The CPU's own clock is what it charges, overruns of the slices included.
TEST_F(M6800, WordInstructionsAmidPricedOnesStayFree) {
    // Adds the word at $82 into the one at $80 sixteen times a pass, in 3 + 16 * (4 + 4) + 4 cycles.
    constexpr int kPassCycles = 135, kPasses = 100;
    Poke(0xFFFE, Hex("E000"));
    Poke(0xE000, Hex("CE 0010"             // LDX #16
                     "DC 80  D3 82  DD 80" // next: LDD $80; ADDD $82; STD $80
                     "09  26 F7  20 F2")); // DEX; BNE next; BRA to the start
    for (const int slice : {15, 40, kPassCycles, kPassCycles * kPasses}) {
        Poke(0x80, Hex("0000 0001"));
        Reset();
        int used = 0;
        while (used < kPassCycles * kPasses)
            used += Run(std::min(slice, kPassCycles * kPasses - used));
        EXPECT_EQ(used, kPassCycles * kPasses) << "in slices of " << slice;
        EXPECT_TRUE(Holds("pc=E000 @80=0640")) << "in slices of " << slice;
    }
}

TEST_F(M6800, ServesNmiThenIrqThenOutputCompare) {
    Start(0x1000, "0E 01", kSystem);
    for (const int code : {core.secondCode, core.irqCode, core.nmiCode})
        core.setIrqLine(code);

    EXPECT_EQ(Run(1), 15 + 2);
    EXPECT_TRUE(Holds("pc=C001 s=7F8 @7F9=D0000000001000"));
    for (const int pc : {0x1000, 0x1001, 0x8001, 0x1001, 0x4001, 0x1001, 0x1002}) {
        Run(1);
        EXPECT_EQ(Cpu().pc, pc);
    }
}

TEST_F(M6800, WaiEndsOnARequestThatCanBeServed) {
    const std::tuple<const char*, int, const char*> cases[] = {{"cc=00", M6800_IRQ, "pc=8001 s=7F8 @7FE=1001"},
                                                               {"cc=10", M6800_IRQ, "pc=1001"},
                                                               {"cc=10", M6800_NMI, "pc=C001 s=7F8"}};
    for (const auto& [before, request, after] : cases) {
        Start(0x1000, "3E", kSystem + before);
        EXPECT_EQ(Run(100), 100 + 9);
        EXPECT_EQ(Run(100), 100);
        core.setIrqLine(request);
        Run(1);
        EXPECT_TRUE(Holds(after));
    }
}

TEST_F(M6800, ListsInstructionsAndRegisters) {
    CheckListing(0x1234, {{"3E", "1234 : sync"},
                          {"00", "1234 : *ill"},
                          {"12", "1234 : asx1 (s+1)"},
                          {"26 FE", "1234 : bne  $1234"},
                          {"8D 0A", "1234 : bsr  $1240"},
                          {"C6 AB", "1234 : ldb  #$ab"},
                          {"8C ABCD", "1234 : cmpx #$abcd"},
                          {"9D AB", "1234 : jsr  $ab"},
                          {"7F ABCD", "1234 : clr  $abcd"},
                          {"EF AB", "1234 : stx  (x+$ab)"},
                          {"61 0F 10", "1234 : aim  #$0f,(x+$10)"},
                          {"7B 0F 10", "1234 : tim  #$0f,$10"}});

    Start(0xFFFF, "86 01", "a=0A b=0B x=1122 s=07FF cc=D4");
    const RegisterDump dump = core.dumpRegisters();
    EXPECT_EQ(dump.lines[0], "A:0A B:0B X:1122 S:07FF CC:__.I.Z..");
    EXPECT_EQ(dump.lines[1], "FFFF : lda  #$01");
    EXPECT_EQ(dump.nextAddress, 1);
}

} // namespace
} // namespace vorna::test
