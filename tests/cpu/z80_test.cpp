#include "cpu/cpu_rig.h"
#include "cpu/z80/z80.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr u16 kOrigin = 0x0100;
constexpr u16 kStack = 0xF000;

class CZ80Rig : public CCpuRig {
public:
    // Starts `program` at kOrigin with the given registers.
    explicit CZ80Rig(const Bytes& program, Z80State state = {}) : CCpuRig(kZ80Core) {
        Poke(kOrigin, program);
        state.pc = kOrigin;
        state.sp = state.sp ? state.sp : kStack;
        state.irqVector = kZ80NoInterrupt;
        state.bus = &bus;
        Set(state);
    }

    Z80State Cpu() const { return Get<Z80State>(); }
    int Step() { return core.execute(0); }
    int TopOfStack() { return At(Cpu().sp) | At(Cpu().sp + 1) << 8; }
};

TEST(Z80, RunsAProgramFromResetInSlicesOfAnyLength) {
    // Copies a table, then sums it in BCD through IX and a subroutine.
    const Bytes program = {
        0x21, 0x00, 0x02, 0x11, 0x00, 0x80, 0x01, 0x04, 0x00, 0xED, 0xB0, // ld hl,$200; ld de,$8000; ld bc,4; ldir
        0xDD, 0x21, 0x01, 0x80, 0x06, 0x04, 0xAF,                         // ld ix,$8001; ld b,4; xor a
        0xCD, 0x1A, 0x00, 0x10, 0xFB, 0xD3, 0x40, 0x76,                   // call $1a; djnz back; out ($40),a; halt
        0xDD, 0x86, 0xFF, 0x27, 0xDD, 0x23, 0xC9,                         // add a,(ix-1); daa; inc ix; ret
    };
    for (const int slice : {-5, 1, 80, 100'000}) {
        CZ80Rig rig({}, {.af = 0xFFFF, .iff1 = true, .im = 2, .nmiPending = true});
        rig.Poke(0, program);
        rig.Poke(0x200, {0x19, 0x28, 0x07, 0x36});
        rig.Reset();
        EXPECT_EQ(rig.Cpu().af, 0);
        for (int n = 0; n < 100; ++n)
            EXPECT_GE(rig.core.execute(slice), slice);
        EXPECT_THAT(rig.portWrites, ElementsAre(BusAccess{0x9040, 0x90})) << slice;
        EXPECT_TRUE(rig.Cpu().halted);
        EXPECT_EQ(rig.Cpu().sp, 0xF000);
    }
}

// Where the core leaves the chip on purpose, and so where vectors for the chip cannot vouch for it.
TEST(Z80, UndocumentedFlagsAndTimings) {
    const struct {
        const char* name;
        Bytes code;
        Z80State before;
        int af, cycles;
    } cases[] = {
        {"add a,b clears bits 5 and 3", {0x80}, {.af = 0x7F28, .bc = 0x2900}, 0xA894, 4},
        {"sbc a,b", {0x98}, {.af = 0x0001}, 0xFF93, 4},
        {"cp n", {0xFE, 0x28}, {.af = 0x2828}, 0x2842, 7},
        {"inc a", {0x3C}, {.af = 0x2729}, 0x2801, 4},
        {"add hl,bc", {0x09}, {.af = 0x00FF, .bc = 0x2800}, 0x00C4, 11},
        {"sbc hl,hl", {0xED, 0x62}, {.af = 0x0001}, 0x0093, 15},
        {"rld", {0xED, 0x6F}, {.af = 0x3429}, 0x3005, 18},
        {"cpi", {0xED, 0xA1}, {.af = 0x2A29}, 0x2A07, 16},
        {"cpl keeps them", {0x2F}, {.af = 0xFF28}, 0x003A, 4},
        {"rlca keeps them", {0x07}, {.af = 0x80FF}, 0x01ED, 4},
        {"scf keeps them", {0x37}, {.af = 0xFF00}, 0xFF01, 4},
        {"ccf keeps them", {0x3F}, {.af = 0x0029}, 0x0038, 4},
        {"ldi keeps them", {0xED, 0xA0}, {.af = 0x00FF, .bc = 1}, 0x00E9, 16},
        {"daa copies them", {0x27}, {.af = 0x2800}, 0x282C, 4},
        {"bit never sets P/V", {0xCB, 0x7F}, {.af = 0x00FF}, 0x0051, 8},
        {"bit 0,(ix+5) leaves a alone", {0xDD, 0xCB, 0x05, 0x47}, {.af = 0x5500}, 0x5550, 20},
        {"ini keeps only S", {0xED, 0xA2}, {.af = 0x00BD, .bc = 0x0100}, 0x00C2, 16},
        {"otir", {0xED, 0xB3}, {.af = 0x007D, .bc = 0x0200}, 0x0002, 21},
        {"ld a,ixh", {0xDD, 0x7C}, {.ix = 0x1234}, 0x1200, 9},
        {"ld iyl,n", {0xFD, 0x2E, 0x00}, {}, 0x0000, 9},
        {"an empty slot behind ED", {0xED, 0xFE}, {.af = 0x1234}, 0x1234, 8},
        {"a useless prefix runs alone", {0xDD, 0x3C}, {}, 0x0000, 4},
    };
    for (const auto& c : cases) {
        CZ80Rig rig(c.code, c.before);
        EXPECT_EQ(rig.Step(), c.cycles) << c.name;
        EXPECT_EQ(rig.Cpu().af, c.af) << c.name;
    }
}

TEST(Z80, RefreshCounterWrapsBelowItsTopBit) {
    CZ80Rig rig({0xED, 0x4F, 0xDD, 0x00, 0xED, 0x5F}, {.af = 0xFE00}); // ld r,a; a prefixed nop; ld a,r
    rig.core.execute(9 + 4 + 4 + 9);
    EXPECT_EQ(rig.Cpu().af >> 8, 0x83);
}

TEST(Z80, DevicesSeeAccessesInTheirOrder) {
    CZ80Rig rig({0xC5, 0xD1, 0xED, 0xA3, 0xC3, 0xFD, 0xFF}, {.af = 0x0040, .bc = 0x1234, .sp = 0x0001});
    rig.WatchPage(0x00);
    rig.WatchPage(0xFF);
    rig.core.execute(11 + 10); // push bc; pop de
    EXPECT_THAT(rig.writes, ElementsAre(BusAccess{0xFFFF, 0x34}, BusAccess{0x0000, 0x12}));
    EXPECT_THAT(rig.reads, ElementsAre(BusAccess{0x0000, 0x12}, BusAccess{0xFFFF, 0x34}));

    rig.core.execute(16 + 10); // outi; jp $fffd
    EXPECT_THAT(rig.portWrites, ElementsAre(BusAccess{0x1134, 0x12}));

    rig.reads.clear();
    rig.At(0xFFFD) = 0xCA; // jp z, not taken
    rig.Step();
    EXPECT_THAT(rig.reads, ElementsAre(BusAccess{0xFFFD, 0xCA}));
}

TEST(Z80, OnlyOpcodesComeFromTheOpcodeImage) {
    CZ80Rig rig({0xFF, 0xFF, 0x02, 0xC6, 0xFF, 0x42}, {.ix = 0x0200}); // set 0,(ix+2); ld a,$42
    rig.map.regions.push_back({.firstPage = 1, .lastPage = 1, .readKind = REGION_OPCODES, .opcodeData = 0x1000});
    rig.bus.Build();
    rig.Poke(0x1000 + kOrigin, {0xDD, 0xCB, 0xFF, 0xFF, 0x3E, 0xFF});
    rig.core.execute(23 + 7);
    EXPECT_EQ(rig.At(0x0202), 1);
    EXPECT_EQ(rig.Cpu().af >> 8, 0x42);
}

TEST(Z80, InterruptsEndAHaltAndEnterTheirRoutine) {
    const struct {
        int im, code, entry, cycles;
        bool pushes = true;
    } cases[] = {
        {0, kZ80Irq, 0x0038, 13}, {0, 0xDF, 0x0018, 13}, {0, 0xCD1234, 0x1234, 17}, {0, 0xC31234, 0x1234, 12, false},
        {1, 0xDF, 0x0038, 13},    {2, 0xFF, 0x5678, 19}, {2, kZ80Irq, 0x4321, 19},  {1, kZ80Nmi, 0x0066, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.im << ", code " << c.code);
        CZ80Rig rig({0x76}, {.iff1 = true, .iff2 = true, .im = static_cast<u8>(c.im), .i = 0x80});
        rig.Poke(0x80FF, {0x78, 0x56});
        rig.Poke(0x8018, {0x21, 0x43});
        rig.core.setIrqLine(kZ80NoInterrupt);
        EXPECT_EQ(rig.core.execute(1000), 1000);
        EXPECT_EQ(rig.Cpu().pc, kOrigin);

        rig.core.setIrqLine(c.code);
        EXPECT_EQ(rig.Step(), c.cycles + 4); // with the routine's first instruction
        EXPECT_EQ(rig.Cpu().pc, c.entry + 1);
        EXPECT_EQ(rig.TopOfStack(), c.pushes ? kOrigin + 1 : 0);
        EXPECT_FALSE(rig.Cpu().iff1 || rig.Cpu().halted);
        EXPECT_EQ(rig.Cpu().iff2, c.code == kZ80Nmi);
        EXPECT_EQ(rig.Cpu().irqVector, kZ80NoInterrupt);
    }
}

TEST(Z80, TheLatestRequestWaitsForTheInstructionAfterEi) {
    for (const u8 follower : {0x3C, 0x76, 0xFB}) {
        CZ80Rig rig({0x00, 0xFB, follower});
        rig.core.setIrqLine(0xD7);
        rig.core.setIrqLine(0xE7);
        rig.core.setIrqLine(kZ80NoInterrupt);
        EXPECT_EQ(rig.Step(), 4);
        EXPECT_EQ(rig.Step(), 4 + 4 + 13);
        EXPECT_EQ(rig.Cpu().pc, 0x0020);
        EXPECT_EQ(rig.TopOfStack(), kOrigin + 3);
    }
}

TEST(Z80, NestedNmisGiveWayToTheWaitingIrqWhenTheyEnd) {
    CZ80Rig rig({}, {.iff1 = true, .iff2 = true, .im = 1});
    rig.Poke(0x0066, {0x00, 0xED, 0x45}); // nop; retn
    rig.core.setIrqLine(kZ80Irq);
    for (int n = 0; n < 2; ++n) {
        rig.core.setIrqLine(kZ80Nmi);
        rig.Step();
    }
    EXPECT_EQ(rig.Cpu().sp, kStack - 4);
    EXPECT_EQ(rig.Step(), 14 + 13);
    EXPECT_EQ(rig.Cpu().pc, 0x0038);
    EXPECT_THAT(rig.interruptReturns, ElementsAre(RETURN_RETN));
}

TEST(Z80, RetiTellsTheBoardAndEnablesNothing) {
    CZ80Rig rig({0xED, 0x7D}, {.iff2 = true});
    rig.core.setIrqLine(kZ80Irq);
    EXPECT_EQ(rig.Step(), 14);
    EXPECT_FALSE(rig.Cpu().iff1);
    EXPECT_THAT(rig.interruptReturns, ElementsAre(RETURN_RETI));
}

TEST(Z80, ADeviceMaySwapContextsAndInterruptInsideAnAccess) {
    CZ80Rig rig({0xED, 0xB2}, {.bc = 0x0310, .hl = 0x8000, .iff1 = true, .im = 1}); // inir
    rig.portInputs[0x0310] = 0x5A;
    rig.onAccess = [&] {
        const Z80State running = rig.Cpu();
        rig.Set(Z80State{});
        rig.core.setIrqLine(kZ80Nmi);
        rig.Set(running);
        rig.core.setIrqLine(kZ80Irq);
    };
    EXPECT_EQ(rig.core.execute(22), 21 + 13 + 4);
    EXPECT_EQ(rig.At(0x8000), 0x5A);
    EXPECT_EQ(rig.Cpu().pc, 0x0039);
    EXPECT_EQ(rig.TopOfStack(), kOrigin);
}

TEST(Z80, ADeviceThatKeepsSupplyingEiCannotHoldExecute) {
    CZ80Rig rig({}, {.iff1 = true});
    for (int page = 0; page < 0x100; ++page)
        rig.WatchPage(page);
    rig.onAccess = [&] { rig.core.setIrqLine(0xFB); };
    EXPECT_LT(rig.core.execute(100), 120);
}

TEST(Z80, OnlyTheKnownIdleLoopsGiveUpTheirSlice) {
    const struct {
        const char* name;
        Bytes loop;
        int fetches;
    } cases[] = {
        {"jr", {0x18, 0xFE}, 1},
        {"jp", {0xC3, 0x00, 0x01}, 1},
        {"nop; jp", {0x00, 0xC3, 0x00, 0x01}, 2},
        {"ld sp; jp", {0x31, 0x00, 0x80, 0xC3, 0x00, 0x01}, 3},
        {"ei; jp", {0xFB, 0xC3, 0x00, 0x01}, 3},
        {"ei; jr", {0xFB, 0x18, 0xFD}, 3},
        {"nop; jr", {0x00, 0x18, 0xFD}, 2 * 1680 / 16},
        {"inc a; jp", {0x3C, 0xC3, 0x00, 0x01}, 2 * 1680 / 14},
        {"jr nz", {0x20, 0xFE}, 1680 / 12},
    };
    for (const auto& c : cases) {
        CZ80Rig rig(c.loop);
        EXPECT_EQ(rig.core.execute(1680), 1680) << c.name;
        EXPECT_EQ(rig.Cpu().r, c.fetches) << c.name;
    }
    EXPECT_EQ(CZ80Rig({0x18, 0xFE}).core.execute(5), 12);
}

TEST(Z80Debug, ListsEveryKindOfOperand) {
    const std::pair<Bytes, const char*> cases[] = {
        {{0x08}, "ex   af,af'"},
        {{0x10, 0xFE}, "djnz $0100"},
        {{0x38, 0x10}, "jr   c,$0112"},
        {{0x01, 0xCD, 0xAB}, "ld   bc,$abcd"},
        {{0x1A}, "ld   a,(de)"},
        {{0x32, 0x00, 0x80}, "ld   ($8000),a"},
        {{0x96}, "sub  (hl)"},
        {{0xCE, 0x0A}, "adc  a,$0a"},
        {{0xD3, 0x40}, "out  ($40),a"},
        {{0xEC, 0x34, 0x12}, "call pe,$1234"},
        {{0xF5}, "push af"},
        {{0xCF}, "rst  08h"},
        {{0xCB, 0x3E}, "srl  (hl)"},
        {{0xCB, 0xBB}, "res  7,e"},
        {{0xED, 0x7B, 0x34, 0x12}, "ld   sp,($1234)"},
        {{0xED, 0xBB}, "otdr"},
        {{0xED, 0x77}, "db     $ed,$77"},
        {{0xDD}, "db     $dd"},
        {{0xDD, 0x29}, "add  ix,ix"},
        {{0xFD, 0x65}, "ld   iyh,iyl"},
        {{0xDD, 0x66, 0x80}, "ld   h,(ix-$80)"},
        {{0xFD, 0x36, 0x7F, 0x01}, "ld   (iy+$7f),$01"},
        {{0xDD, 0xCB, 0xFF, 0x46}, "bit  0,(ix-$01)"},
        {{0xFD, 0xCB, 0x02, 0xB7}, "res  a=6,(iy+$02)"},
    };
    for (const auto& [code, text] : cases) {
        const Disassembly line = CZ80Rig(code).core.disassemble(kOrigin);
        EXPECT_EQ(line.text.substr(20), text);
        EXPECT_EQ(line.length, std::ssize(code)) << text;
    }
}

TEST(Z80Debug, AddressesWrapInTheListingAndTheDump) {
    CZ80Rig rig({});
    rig.Poke(0xFFFF, {0xC3, 0x34, 0x12, 0x56});
    rig.Set(Z80State{
        .af = 0x01C5, .bc = 2, .de = 3, .hl = 4, .ix = 5, .iy = 6, .pc = 0xFFFF, .sp = 0xFFFF, .bus = &rig.bus});
    EXPECT_EQ(rig.core.disassemble(-1).text, "FFFF: C3 34 12    : jp   $1234");

    const RegisterDump dump = rig.core.dumpRegisters();
    EXPECT_THAT(dump.lines,
                ElementsAre("FFFF: jp   $1234          SP: FFFF(34C3 5612) FLAGS:SZ...V.C",
                            "                           AF:01C5 BC:0002 DE:0003 HL:0004 IX:0005 IY:0006\n", IsEmpty()));
    EXPECT_EQ(dump.nextAddress, 2);
}

} // namespace
} // namespace vorna::test
