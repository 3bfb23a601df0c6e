#include "cpu/m6502/m6502.h"

#include "cpu/instruction_cases.h"

namespace vorna::test {
namespace {

using S = M6502State;

// The handlers of IRQ and NMI are at 8000 and C000: each is an RTI.
const std::string kSystem = "@FFFA=00C0 @FFFE=0080 @8000=40 @C000=40 ";

class M6502 : public CCoreTest<S> {
protected:
    M6502()
        : CCoreTest(kM6502Core,
                    {{"pc", &S::pc}, {"a", &S::a}, {"x", &S::x}, {"y", &S::y}, {"s", &S::s}, {"p", &S::p}}) {}

    int Run(int cycles) override {
        EXPECT_EQ(core.execute(cycles), 0);
        return cycles - Cpu().icount;
    }
};

TEST_F(M6502, InstructionsGiveTheDataSheetsResultsAndFlags) {
    const InstructionCase cases[] = {
        {"ADC overflow", "69 01", "a=7F", "a=80 p=E0", 2},
        {"ADC carry", "69 00", "a=FF p=21", "a=00 p=23", 2},
        {"SBC overflow", "E9 01", "a=80 p=21", "a=7F p=61", 2},
        {"SBC borrow", "E9 00", "", "a=FF p=A0", 2},
        {"ADC decimal", "69 28", "a=19 p=29", "a=48 p=28", 2},
        {"ADC decimal 99+1", "69 01", "a=99 p=28", "a=00 p=A9", 2},
        {"ADC decimal 50+50", "69 50", "a=50 p=28", "a=00 p=E9", 2},
        {"SBC decimal", "E9 13", "a=40 p=28", "a=26 p=29", 2},
        {"SBC decimal 0-1", "E9 01", "p=29", "a=99 p=A8", 2},
        {"CMP", "C9 02", "a=01 p=61", "p=E0", 2},
        {"CPX", "E4 20", "x=80 @20=80", "p=23", 3},
        {"CPY", "CC 0020", "y=FF @2000=01", "p=A1", 4},
        {"BIT", "24 20", "a=01 @20=C0", "p=E2", 3},
        {"AND zp,X wraps", "35 F0", "a=FF x=20 @10=81", "a=81 p=A0", 4},
        {"ORA abs,X across a page", "1D FF20", "a=03 x=02 @2101=06", "a=07", 5},
        {"EOR abs,Y wraps", "59 FFFF", "a=03 y=02 @1=03", "a=00 p=22", 4},
        {"LDA (zp,X) at FF", "A1 FE", "x=01 @FF=3477 @0=12 @1234=55", "a=55", 6},
        {"STA (zp),Y at FF", "91 FF", "a=55 y=01 @FF=FF77 @0=12", "@1300=55", 6},
        {"LDX zp,Y", "B6 10", "y=01 @11=55", "x=55", 4},
        {"LDX abs,Y", "BE 0020", "y=01 @2001=55", "x=55", 4},
        {"LDY abs,X", "BC 0020", "x=01 @2001=55", "y=55", 4},
        {"STX zp,Y", "96 10", "x=55 y=01", "@11=55", 4},
        {"STY zp,X", "94 10", "y=55 x=01", "@11=55", 4},
        {"ASL A", "0A", "a=80", "a=00 p=23", 2},
        {"ROL", "26 20", "@20=40 p=21", "@20=81 p=A0", 5},
        {"LSR", "4E 0020", "@2000=81 p=A0", "@2000=40 p=21", 6},
        {"ROR A", "6A", "a=02 p=21", "a=81 p=A0", 2},
        {"INC", "FE 0020", "x=01 @2001=FF", "@2001=00 p=22", 7},
        {"DEC", "C6 20", "", "@20=FF p=A0", 5},
        {"DEY", "88", "y=01", "y=00 p=22", 2},
        {"TSX", "BA", "", "x=FF p=A0", 2},
        {"TXS has no flags", "9A", "", "s=00", 2},
        {"PHP", "08", "p=26", "s=FE @1FF=26", 3},
        {"PLP wraps the stack", "28", "@100=D3", "s=00 p=F3", 4},
        {"PLA", "68", "s=10 @111=80", "s=11 a=80 p=A0", 4},
        {"BNE across a page", "D0 80", "", "pc=0F82", 3},
        {"BEQ not taken", "F0 80", "", "", 2},
        {"BVS", "70 02", "p=60", "pc=1004", 3},
        {"BMI", "30 02", "p=A0", "pc=1004", 3},
        {"BCC not taken", "90 02", "p=21", "", 2},
        {"JMP (abs) across a page", "6C FF20", "@20FF=3412", "pc=1234", 5},
        {"JSR", "20 3412", "", "pc=1234 s=FD @1FE=0210", 6},
        {"RTS", "60", "s=FD @1FE=0220", "pc=2003 s=FF", 6},
        {"BRK", "00", "p=29", "pc=8000 p=25 s=FC @1FD=390210", 7},
        {"undocumented", "03", "", "", 8},
    };
    CheckInstructions(0x1000, kSystem + "p=20", cases);
}

TEST_F(M6502, RunsAProgramFromReset) {
    // Multiplies the bytes at $10 and $11 into the word at $12.
    Poke(0xFFFC, Hex("00E0"));
    Poke(0xE000, Hex("A9 00  A2 08"            // LDA #0; LDX #8
                     "46 10  90 03  18  65 11" // next: LSR $10; BCC skip; CLC; ADC $11
                     "6A  66 12  CA  D0 F3"    // skip: ROR A; ROR $12; DEX; BNE next
                     "85 13  4C 13E0"));       // STA $13; JMP *
    Poke(0x10, {201, 173});
    Reset();
    EXPECT_TRUE(Holds("pc=E000 p=26 s=FF"));
    EXPECT_EQ(Run(1000), 1000);
    EXPECT_EQ(At(0x13) << 8 | At(0x12), 201 * 173);

    WatchPage(0xE0);
    Run(1000);
    EXPECT_EQ(reads.size(), 3u) << "a jump to itself runs once in a slice";
}

TEST_F(M6502, OnlyOpcodesComeFromTheDecryptedImage) {
    map.memory.resize(0x10100);
    map.regions.push_back({.firstPage = 0x10, .lastPage = 0x10, .readKind = REGION_OPCODES, .opcodeData = 0xF000});
    bus.Build();
    Start(0x1000, "A2 55", "@10000=A9AA");
    Run(0);
    EXPECT_TRUE(Holds("a=55 x=00"));
}

TEST_F(M6502, AnUnmaskedIrqWaitsForOneMoreInstruction) {
    for (const char* unmask : {"58", "28"}) { // CLI, PLP
        Start(0x1000, std::string("EA") + unmask + "EA", kSystem + "p=3C s=F0 @1F1=38");
        core.setIrqLine(core.irqCode);
        Run(3);
        EXPECT_TRUE(Holds("pc=1002")) << unmask;
        EXPECT_EQ(Run(0), 2 + 7);
        EXPECT_TRUE(Holds("pc=8000 p=34"));
        EXPECT_EQ(Peek(0x101 + Cpu().s, 3), Hex("28 0310"));
    }
}

TEST_F(M6502, ServesNmiBeforeIrq) {
    Start(0x1000, "EA EA EA", kSystem + "p=20");
    core.setIrqLine(core.irqCode);
    core.setIrqLine(core.nmiCode);
    for (const int pc : {0xC000, 0x1001, 0x8000, 0x1002, 0x1003}) {
        Run(0);
        EXPECT_EQ(Cpu().pc, pc);
    }
}

TEST_F(M6502, ListsInstructionsAndRegisters) {
    CheckListing(0x1000, {{"60", "rts"},
                          {"EA", "nop "},
                          {"0A", "asl  a"},
                          {"A0 1F", "ldy  #$1F"},
                          {"B6 1F", "ldx  $1F,y"},
                          {"9D CDAB", "sta  $ABCD,x"},
                          {"D0 FE", "bne  $1000"},
                          {"61 1F", "adc  ($1F,x)"},
                          {"F1 1F", "sbc  ($1F),y"},
                          {"6C CDAB", "jmp  ($ABCD)"},
                          {"03", ".db $03; <Invalid OPcode>"}});

    Start(0xFFFF, "A9 01", "a=0A x=0B y=0C s=FE @1FF=11 @100=2233");
    const RegisterDump dump = core.dumpRegisters();
    EXPECT_EQ(dump.lines[0], "A:0A  P:26  X:0B  Y:0C  S:01FE[11 22 33]  Flags:[..R..IZ.]");
    EXPECT_EQ(dump.lines[1], "FFFF A9 : lda  #$01");
    EXPECT_EQ(dump.nextAddress, 1);
}

} // namespace
} // namespace vorna::test
