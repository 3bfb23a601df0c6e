#include "cpu/m6809/m6809.h"

#include "cpu/instruction_cases.h"

namespace vorna::test {
namespace {

using S = M6809State;

// The handlers of FIRQ, IRQ, SWI and NMI are at 6000, 8000, A000 and C000: each is a NOP and an RTI.
const std::string kSystem = "s=0800 @FFF2=200040006000 @FFF8=8000A000C000 @6000=123B @8000=123B @A000=123B @C000=123B ";
const std::string kRegisters = "a=0A b=0B dp=0D x=1122 y=3344 u=5566 ";

class M6809 : public CCoreTest<S> {
protected:
    M6809()
        : CCoreTest(kM6809Core, {{"pc", &S::pc},
                                 {"a", &S::a},
                                 {"b", &S::b},
                                 {"x", &S::x},
                                 {"y", &S::y},
                                 {"u", &S::u},
                                 {"s", &S::s},
                                 {"dp", &S::dp},
                                 {"cc", &S::cc}}) {}
};

TEST_F(M6809, InstructionsGiveTheDataSheetsResultsAndFlags) {
    const InstructionCase cases[] = {
        {"ADDA half carry and overflow", "8B 01", "a=7F", "a=80 cc=2A", 2},
        {"ADCB", "C9 00", "b=FF cc=01", "b=00 cc=25", 2},
        {"SUBA leaves H", "80 01", "a=80 cc=20", "a=7F cc=22", 2},
        {"SBCA", "82 FF", "a=00 cc=01", "a=00 cc=05", 2},
        {"CMPB direct", "D1 34", "b=10 dp=12 @1234=20", "cc=09", 4},
        {"ANDA", "84 F0", "a=8F cc=03", "a=80 cc=09", 2},
        {"BITB", "C5 0F", "b=F0", "cc=04", 2},
        {"EORA extended", "B8 2000", "a=FF @2000=0F", "a=F0 cc=08", 5},
        {"ORB", "CA 01", "b=03 cc=0E", "cc=00", 2},
        {"STB", "F7 2000", "b=80 cc=02", "@2000=80 cc=08", 5},
        {"STA immediate", "87 00", "a=55", "@1001=55", 2},
        {"STS immediate", "10CF 0000", "", "@1002=0800", 0},
        {"NEGA 80", "40", "a=80", "cc=0B", 2},
        {"NEGA 0", "40", "cc=01", "cc=04", 2},
        {"COMB", "53", "b=FF cc=02", "b=00 cc=05", 2},
        {"LSRA leaves V", "44", "a=01 cc=08", "a=00 cc=05", 2},
        {"ROR", "06 20", "@20=02 cc=03", "@20=81 cc=0A", 6},
        {"ASRB", "57", "b=81", "b=C0 cc=09", 2},
        {"ASLA", "48", "a=40", "a=80 cc=0A", 2},
        {"ROLA", "49", "a=C0 cc=01", "a=81 cc=09", 2},
        {"DEC", "7A 2000", "@2000=80 cc=01", "@2000=7F cc=03", 7},
        {"INCB", "5C", "b=7F", "b=80 cc=0A", 2},
        {"TST leaves C", "6D 84", "x=2000 cc=03", "cc=05", 6},
        {"CLR", "0F 20", "@20=55 cc=0B", "@20=00 cc=04", 6},
        {"DAA 9A", "19", "a=9A", "a=00 cc=05", 2},
        {"DAA after a half carry", "19", "a=41 cc=20", "a=47", 2},
        {"MUL", "3D", "a=0F b=10 cc=04", "a=00 b=F0 cc=01", 11},
        {"SEX", "1D", "b=80 cc=02", "a=FF cc=08", 2},
        {"ABX", "3A", "b=FF x=FF02", "x=0001", 3},
        {"ADDD", "C3 0001", "a=7F b=FF", "a=80 b=00 cc=0A", 4},
        {"SUBD", "83 0001", "", "a=FF b=FF cc=09", 4},
        {"CMPX sees the stepped X", "AC 81", "x=2000 @2000=2002", "x=2002 cc=04", 9},
        {"CMPD", "10A3 91", "x=2000 @2000=3000 @3000=8000", "x=2002 cc=0B", 13},
        {"CMPY", "108C 1234", "y=1234", "cc=04", 5},
        {"CMPU", "1183 0001", "u=8000", "cc=02", 5},
        {"CMPS", "11BC 2000", "@2000=0801", "cc=09", 8},
        {"LDD wraps", "FC FFFF", "@FFFF=12 @0=34", "a=12 b=34", 6},
        {"LDU", "CE 8000", "", "u=8000 cc=08", 3},
        {"STY", "109F 20", "y=1234", "@20=1234", 6},
        {"LEAX ,X+", "30 80", "cc=00", "cc=04", 6},
        {"LEAY ,X+", "31 80", "x=2000 cc=04", "x=2001 y=2000 cc=00", 6},
        {"LEAS has no flags", "32 84", "", "s=0000", 4},
        {"TFR A,X", "1F 81", "a=9A x=FFFF", "x=009A", 6},
        {"TFR from no register", "1F 61", "x=FFFF", "x=0000", 6},
        {"EXG A,X", "1E 81", "a=9A x=2345", "a=45 x=009A", 8},
        {"EXG D,PC", "1E 05", "a=20", "a=10 b=02 pc=2000", 8},
        {"PSHU", "36 46", "a=0A b=0B u=3000", "u=2FFC @2FFC=0A0B0800", 5},
        {"PULS", "35 FF", "@800=C10A0B0D1122334455662000", "cc=C1 a=0A b=0B dp=0D x=1122 y=3344 u=5566 pc=2000 s=80C",
         5},
        {"BSR", "8D FC", "", "pc=0FFE s=7FE @7FE=1002", 7},
        {"LBSR", "17 1000", "", "pc=2003 s=7FE @7FE=1003", 9},
        {"JSR ,S++", "AD E1", "", "pc=0800 @800=1002", 10},
        {"RTS", "39", "@800=2000", "pc=2000 s=802", 5},
        {"LBNE", "1026 FF00", "", "pc=0F04", 6},
        {"LBEQ not taken", "1027 FF00", "", "", 6},
        {"SWI", "3F", "x=1122", "pc=A000 cc=D0 s=7F4 @7F4=800000001122000000001001", 19},
        {"SWI2", "103F", "", "pc=4000 cc=80 s=7F4 @7F4=80 @7FE=1002", 20},
        {"SWI3", "113F", "", "pc=2000 cc=80 s=7F4 @7F4=80 @7FE=1002", 20},
        {"undefined with a post-byte", "61 89 0000", "", "", 4},
        {"page 3 has no LDY", "118E", "", "", 4},
    };
    CheckInstructions(0x1000, kSystem + "cc=00", cases);
}

TEST_F(M6809, PostBytesFormTheirAddresses) {
    const InstructionCase cases[] = {
        {"-16,X", "33 10", "", "u=1FF0", 5},
        {"15,Y", "33 2F", "", "u=300F", 5},
        {",Y++", "33 A1", "", "u=3000 y=3002", 7},
        {",-S", "33 E2", "", "u=07FF s=07FF", 6},
        {",--X", "33 83", "", "u=1FFE x=1FFE", 7},
        {"B,X", "33 85", "b=FF", "u=1FFF", 5},
        {"A,U", "33 C6", "a=80", "u=FF80", 5},
        {"D,X", "33 8B", "a=01 b=80", "u=2180", 8},
        {"n8,X", "33 88 80", "", "u=1F80", 5},
        {"n16,X", "33 89 F000", "", "u=1000", 8},
        {"n8,PCR", "33 8C FE", "", "u=1001", 5},
        {"n16,PCR", "33 ED 0100", "", "u=1104", 9},
        {"[,X]", "33 94", "@2000=ABCD", "u=ABCD", 7},
        {"[n16,PCR]", "33 9D 0FFC", "@2000=ABCD", "u=ABCD", 12},
        {"[n]", "33 9F 2000", "@2000=ABCD", "u=ABCD", 12},
    };
    CheckInstructions(0x1000, "x=2000 y=3000 s=0800", cases);

    Start(0x1000, "B6 4321 33 97"); // an undefined post-byte has the address of the LDA before it
    EXPECT_EQ(Run(6), 5 + 4);
    EXPECT_TRUE(Holds("u=4321"));
}

TEST_F(M6809, BranchesFollowAComparison) {
    for (const int left : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
        for (const int right : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            const int difference = static_cast<s8>(left) - static_cast<s8>(right);
            // BRA, BHI, BCC, BNE, BVC, BPL, BGE, BGT; each is followed by its opposite.
            const bool taken[] = {true,
                                  left > right,
                                  left >= right,
                                  left != right,
                                  InRange(difference, -128, 127),
                                  !Bit(difference, 7),
                                  difference >= 0,
                                  difference > 0};
            for (int column = 0; column < 16; ++column) {
                Start(0x1000, "86 00 81 00 20 10");
                At(0x1001) = left;
                At(0x1003) = right;
                At(0x1004) += column;
                Run(7);
                EXPECT_EQ(Cpu().pc, taken[column / 2] != Bit(column, 0) ? 0x1016 : 0x1006)
                    << left << ", " << right << ", column " << column;
            }
        }
    }
}

TEST_F(M6809, RunsAProgramFromReset) {
    // Sums the squares of a list that ends in 0.
    Poke(0xFFFE, Hex("E000"));
    Poke(0xE000, Hex("10CE 0800  8E E020  CE 0000" // LDS #$800; LDX #list; LDU #0
                     "A6 80  27 04  8D 06  20 F8"  // next: LDA ,X+; BEQ done; BSR add; BRA next
                     "DF 10  20 FE"                // done: STU <$10; BRA *
                     "1F 89  3D  33 CB  39"));     // add: TFR A,B; MUL; LEAU D,U; RTS
    Poke(0xE020, {3, 20, 200, 0});
    Reset();
    EXPECT_TRUE(Holds("pc=E000 cc=50"));
    for (int slice = 0; slice < 10; ++slice)
        Run(30);
    EXPECT_EQ(At(0x10) << 8 | At(0x11), 9 + 400 + 40000);
}

TEST_F(M6809, AJumpToItselfEndsTheSlice) {
    for (const auto& [code, cycles] :
         {std::pair{"20 FE", 3}, {"16 FFFD", 5}, {"7E 1000", 4}, {"13", 2}, {"3C FF", 0}}) {
        Start(0x1000, code, kSystem);
        EXPECT_EQ(Run(1001), 1001 + cycles) << code;
    }
}

TEST_F(M6809, ServesNmiThenFirqThenIrq) {
    Start(0x1000, "12", kSystem + kRegisters + "cc=01");
    for (const int code : {core.irqCode, core.secondCode, core.nmiCode})
        core.setIrqLine(code);

    EXPECT_EQ(Run(1), 19 + 2);
    EXPECT_TRUE(Holds("pc=C001 cc=D1 s=7F4 @7F4=810A0B0D1122334455661000"));
    EXPECT_EQ(Run(1), 15);
    EXPECT_EQ(Run(1), 10 + 2);
    EXPECT_TRUE(Holds("pc=6001 cc=51 s=7FD @7FD=011000"));
    EXPECT_EQ(Run(1), 6);
    EXPECT_EQ(Run(1), 19 + 2);
    EXPECT_TRUE(Holds("pc=8001 cc=91 s=7F4"));
    Run(16);
    EXPECT_TRUE(Holds(kRegisters + "pc=1001 s=800"));
}

TEST_F(M6809, SyncWaitsForANewRequestAndAMaskedOneStaysLatched) {
    Start(0x1000, "13 12 1C EF 12", kSystem);
    core.setIrqLine(M6809_IRQ);
    Run(10);
    core.setIrqLine(core.thirdCode);
    EXPECT_EQ(Run(10), 10);
    EXPECT_TRUE(Holds("pc=1001"));

    core.setIrqLine(M6809_FIRQ);
    Run(5);
    EXPECT_TRUE(Holds("pc=1004"));
    Run(1);
    EXPECT_TRUE(Holds("pc=8001"));
}

TEST_F(M6809, CwaiStacksEverythingOnceForWhicheverInterruptEndsIt) {
    for (const bool requestFirst : {false, true}) {
        Start(0x1000, "3C BF 3C FF", kSystem + kRegisters + "@6000=4F3B"); // the FIRQ handler clears A
        core.setIrqLine(M6809_IRQ);
        if (!requestFirst) {
            Run(10);
            core.setIrqLine(M6809_IRQ);
            EXPECT_EQ(Run(10), 10);
        }
        core.setIrqLine(M6809_FIRQ);
        EXPECT_EQ(Run(1), 10 + 2);
        EXPECT_TRUE(Holds("pc=6001 a=00 s=7F4 @7F4=900A0B0D1122334455661002"));
        Run(1);
        EXPECT_TRUE(Holds(kRegisters + "pc=1002 s=800"));
    }

    // An NMI that arrives while CWAI is stacking keeps it from waiting. The next one finds nothing stacked.
    WatchPage(0x07);
    onAccess = [&] { core.setIrqLine(writes.size() == 1 ? M6809_NMI : 0); };
    EXPECT_EQ(Run(1), 19 + 2);
    EXPECT_TRUE(Holds("pc=C001 s=7F4"));
    core.setIrqLine(M6809_NMI);
    Run(1);
    EXPECT_TRUE(Holds("s=7E8"));
}

TEST_F(M6809, ListsInstructionsAndRegisters) {
    CheckListing(0x2000, {{"12", "2000 : NOP   "},
                          {"00 12", "2000 : NEG   $12"},
                          {"5A", "2000 : DECB  "},
                          {"1C EF", "2000 : ANDCC #$EF"},
                          {"8C 1234", "2000 : CMPX  #$1234"},
                          {"BC 1234", "2000 : CPX   $1234"},
                          {"8D FE", "2000 : BSR   $2000"},
                          {"1025 FFFC", "2000 : LBCS  $2000"},
                          {"10EF 3F", "2000 : STS   $FFFF,Y"},
                          {"A6 88 F0", "2000 : LDA   -$10,X"},
                          {"E7 D3", "2000 : STB   [,--U]"},
                          {"30 9C 10", "2000 : LEAX  [$0010,PC ; ($2013)]"},
                          {"35 86", "2000 : PULS  A,B,PC ; (PUL? PC=RTS)"},
                          {"36 C1", "2000 : PSHU  PC,S,CC"},
                          {"1F 8B", "2000 : TFR   A,DP"},
                          {"1E 67", "2000 : EXG   inv,inv"},
                          {"113F", "2000 : SWI3  "},
                          {"87", "Illegal Opcode"},
                          {"118E", "Illegal Opcode"}});

    Start(0xFFFF, "86 01", kRegisters + "s=0800 cc=D4");
    const RegisterDump dump = core.dumpRegisters();
    EXPECT_EQ(dump.lines[0], "A:0A B:0B X:1122 Y:3344 DP:0D S:0800 U:5566\tCC:__.I.Z..");
    EXPECT_EQ(dump.lines[1], "FFFF : LDA   #$01");
    EXPECT_EQ(dump.nextAddress, 1);
}

} // namespace
} // namespace vorna::test
