/*
 * Checks the I8039 core with small programs written as hex digits and with register lists in text
 * form. The fixture gives the registers and the first bytes of internal RAM their names; CCoreTest
 * uses these to set up a state and to compare the outcome. Port traffic goes through the rig's
 * portInputs and portWrites, and interrupts are raised between calls of Run, so the lengths of the
 * slices decide when a request arrives.
 */
#include "cpu/i8039/i8039.h"

#include "cpu/instruction_cases.h"

namespace vorna::test {
namespace {

using S = I8039State;

class I8039 : public CCoreTest<S> {
protected:
    I8039() : CCoreTest(kI8039Core, Registers()) {}

    // Internal RAM goes by "m" and its decimal address.
    static std::map<std::string, Register> Registers() {
        std::map<std::string, Register> registers = {{"pc", &S::pc},        {"a", &S::a},     {"psw", &S::psw},
                                                     {"f1", &S::f1},        {"t", &S::timer}, {"tf", &S::timerFlag},
                                                     {"mb", &S::memoryBank}};
        // m0 to m7 are register bank 0, m8 to m23 the stack and m24 to m31 bank 1; m32 and m33 are
        // targets for @Ri. Changes above m33 go unnoticed.
        for (int i = 0; i < 34; ++i)
            registers.emplace('m' + std::to_string(i), Register([i](S& state) -> u8& { return state.ram[i]; }));
        return registers;
    }
};

TEST_F(I8039, InstructionsGiveTheDataSheetsResultsAndFlags) {
    // Bit 3 of psw reads as 1, hence the 8 in its values. CALL with psw=AF has stack pointer 7, so
    // it saves to m22 and m23: the return address 102 and the upper half of psw, A0 + 1 = A1. The
    // pointer then wraps to 0. DA of 9A adds 06 and then 60, which makes 100: a=00 with carry.
    const InstructionCase cases[] = {
        {"ADD #", "03 08", "a=08 psw=88", "a=10 psw=48", 2},
        {"ADDC Rn of bank 1", "7B", "a=F0 m27=0F psw=98", "a=00 psw=D8", 1},
        {"ANL @Ri", "51", "a=0F m1=A0 m32=3C", "a=0C", 1},
        {"ORL Rn", "4F", "a=0F m7=3C", "a=3F", 1},
        {"XRL #", "D3 3C", "a=0F", "a=33", 2},
        {"INC @Ri", "10", "m0=20 m32=FF", "m32=00", 1},
        {"DEC Rn", "CA", "", "m2=FF", 1},
        {"MOV @Ri,#", "B1 55", "m1=21", "m33=55", 2},
        {"MOV Rn,A", "AC", "a=55", "m4=55", 1},
        {"XCH", "2D", "a=12 m5=34", "a=34 m5=12", 1},
        {"XCHD", "30", "a=12 m0=20 m32=34", "a=14 m32=32", 1},
        {"SWAP", "47", "a=12", "a=21", 1},
        {"RL", "E7", "a=81", "a=03", 1},
        {"RR", "77", "a=81", "a=C0", 1},
        {"RLC", "F7", "a=81", "a=02 psw=88", 1},
        {"RRC", "67", "a=02 psw=88", "a=81 psw=08", 1},
        {"DA after a half carry", "57", "a=41 psw=48", "a=47", 1},
        {"DA 9A", "57", "a=9A", "a=00 psw=88", 1},
        {"DA FA", "57", "a=FA", "a=60 psw=88", 1},
        {"CPL F0", "95", "", "psw=28", 1},
        {"CPL F1", "B5", "", "f1=1", 1},
        {"MOV PSW,A keeps bit 3", "D7", "a=13", "psw=1B", 1},
        {"MOVP", "A3", "a=80 @180=55", "a=55", 2},
        {"MOVP in the last byte of a page", "", "pc=1FF a=80 @1FF=A3 @280=55", "pc=200 a=55", 2},
        {"MOVP3", "E3", "a=80 @380=55", "a=55", 2},
        {"JMP", "A4 34", "mb=800", "pc=D34", 2},
        {"JMPP", "B3", "a=80 @180=55", "pc=155", 2},
        {"CALL", "54 34", "psw=AF", "pc=234 psw=A8 m22=02 m23=A1", 2},
        {"RET", "83", "psw=48 m22=34 m23=9A", "pc=A34 psw=4F", 2},
        {"RETR", "93", "psw=49 m8=34 m9=9A", "pc=A34 psw=98", 2},
        {"DJNZ", "EB 40", "m3=02", "m3=01 pc=140", 2},
        {"DJNZ at the end", "EB 40", "m3=01", "m3=00", 2},
        {"JB5", "B2 40", "a=20", "pc=140", 2},
        {"JNC", "E6 40", "psw=88", "", 2},
        {"JTF", "16 40", "tf=1", "tf=0 pc=140", 2},
        {"JZ with its address last in the page", "", "pc=1FE @1FE=C640", "pc=140", 2},
        {"JZ with its address in the next page", "", "pc=1FF @1FF=C640", "pc=240", 2},
        {"pc wraps in the lower bank", "", "pc=7FF @7FF=23 @0=55", "a=55 pc=001", 2},
        {"pc wraps in the upper bank", "", "pc=FFF", "pc=800", 1},
        {"no instruction", "38", "", "", 0},
    };
    CheckInstructions(0x100, "", cases);
}

TEST_F(I8039, PinsAreReachedThroughPorts) {
    portInputs = {{0x42, 0x11}, {I8039_P1, 0x22}, {I8039_P2, 0x33}, {I8039_BUS, 0x44}, {0x105, 0x56}, {I8039_T1, 2}};
    Start(0x100,
          "80 39  09 3A  0A 02  08 91  0D 3F" // MOVX, P1, P2, BUS and P5 each go to the next
          "99 02  88 03  23 3C 9D 8D"         // ANL P1,#2; ORL BUS,#3; ANLD and ORLD P5 with $3C
          "36 00  46 00  26 80",              // JT0; JNT1; JNT0
          "m0=42 m1=43");
    Run(36);
    // ANL, ORL, ANLD and ORLD read the port and write the result back: 22 & 02 = 02, 44 | 03 = 47,
    // 56 & 3C = 14, 56 | 3C = 7E.
    const std::vector<BusAccess> expected = {{0x101, 0x11}, {0x102, 0x22}, {0x120, 0x33}, {0x43, 0x44}, {0x107, 0x56},
                                             {0x101, 0x02}, {0x120, 0x47}, {0x105, 0x14}, {0x105, 0x7E}};
    EXPECT_EQ(portWrites, expected);
    EXPECT_TRUE(Holds("pc=180"));
}

TEST_F(I8039, RunsAProgramFromReset) {
    // Plays a sample from page 3 on port 1, a byte for every overflow of the timer.
    Poke(0x000, Hex("23 FE  62  25  24 00  00" // MOV A,#-2; MOV T,A; EN TCNTI; JMP $100
                    "D5  23 FE  62"            // timer: SEL RB1; MOV A,#-2; MOV T,A
                    "F8  18  E3  39  93"));    // MOV A,R0; INC R0; MOVP3 A,@A; OUTL P1,A; RETR
    Poke(0x100, Hex("24 00"));
    Poke(0x300, {10, 20, 30, 40});
    Reset();
    // A timer loaded with FE overflows after two steps of 32 cycles. The limit lies halfway
    // between the third and fourth overflow, so slices that run over do no harm.
    for (int cycles = 0; cycles < 3 * 64 + 32;)
        cycles += Run(10);
    EXPECT_EQ(portWrites, (std::vector<BusAccess>{{I8039_P1, 10}, {I8039_P1, 20}, {I8039_P1, 30}}));
    EXPECT_TRUE(Holds("pc=100 psw=08 tf=1"));
}

TEST_F(I8039, TheTimerSkipsWhatAnIdleLoopInPageZeroSkips) {
    // Where the timer counts, 960 cycles make 30 steps. It stays at 0 for a jump to itself in page
    // 0, even with a NOP before it, but INC A or another page makes it count.
    for (const auto& [origin, code, timer] :
         {std::tuple{0x10, "04 10", 0}, {0x10, "00 04 10", 0}, {0x10, "17 04 10", 30}, {0x110, "24 10", 30}}) {
        Start(origin, code);
        EXPECT_EQ(Run(960), 960);
        EXPECT_EQ(Cpu().timer, timer) << code;
    }
}

TEST_F(I8039, TheCounterCountsBothEdgesOfT1) {
    Start(0x100, "65 45", "t=FE");
    Run(100);
    // The repeated 1 is no edge, so there are two counts: FE to FF, then to 00 with the overflow
    // flag.
    for (const int level : {1, 1, 0}) {
        portInputs[I8039_T1] = level;
        Run(100);
    }
    EXPECT_TRUE(Holds("t=00 tf=1"));
}

TEST_F(I8039, ARequestIsDroppedWhileDisabledOrInARoutineButEnIRepeatsIt) {
    // The first JNI finds the line idle. The request is then dropped, but the second JNI still
    // sees the line and jumps to EN I, which requests again. Within the routine the JMP ignores
    // bank 1 and reaches 200; after RETR the same bank turns 055 into 855.
    Start(0x100, "86 80  00  86 06  00  05  04 55", "@3=F5 @4=4400 @200=0093"); // the routine selects bank 1 and jumps
    Run(2);
    core.setIrqLine(core.irqCode);
    Run(4);
    EXPECT_TRUE(Holds("pc=107"));
    EXPECT_EQ(Run(0), 2 + 1);
    Run(0);
    EXPECT_TRUE(Holds("pc=200 psw=09"));
    core.setIrqLine(core.irqCode);
    Run(5);
    EXPECT_TRUE(Holds("pc=855 psw=08"));
}

TEST_F(I8039, AnOverflowLosesNoExternalRequest) {
    // The 32nd cycle overflows the timer: once it is the EN I, once the request comes after it.
    for (const bool requestFirst : {true, false}) {
        Start(0x100, "25", requestFirst ? "t=FF @11F=05" : "t=FF @101=05");
        if (requestFirst)
            core.setIrqLine(core.irqCode);
        Run(32);
        if (!requestFirst)
            core.setIrqLine(core.irqCode);
        Run(0);
        // 004 is one NOP past the external vector at 003; had the timer gone first, pc would be
        // 008.
        EXPECT_TRUE(Holds("pc=004 tf=1 psw=09")) << requestFirst;
    }
}

TEST_F(I8039, ListsInstructionsAndRegisters) {
    CheckListing(0x210, {{"01", "0210 db   01"},
                         {"B1 0F", "0210 mov  @r1,#$F"},
                         {"94 56", "0210 call $0456"},
                         {"EB 08", "0210 djnz r3,$0208"},
                         {"52 10", "0210 jb2  $0210"},
                         {"0C", "0210 movd a,p4"},
                         {"38", "0210 outl p0,a"}});

    Start(0x123, "24 56", "a=0A psw=9B f1=1");
    const RegisterDump dump = core.dumpRegisters();
    // SP is twice the low three bits of psw: 9B holds 3, shown as 06.
    EXPECT_EQ(dump.lines[0], "A:0A  SP:06  PSW:9B  BUS:00  F1:0001  Flags:[C..B]");
    EXPECT_EQ(dump.lines[1], "0123 24 : jmp  $0156");
    EXPECT_EQ(dump.nextAddress, 0x125);
}

} // namespace
} // namespace vorna::test
