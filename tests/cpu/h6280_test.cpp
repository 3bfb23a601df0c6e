/*
 * Runs short machine code programs on the H6280 core and compares registers, memory, bus accesses
 * and cycle counts with the values expected. CH6280Rig pokes the program, vectors and routines
 * into RAM and sets a complete state; a test then steps the core, raises interrupt lines and reads
 * a copy of the state back. The core and its timer and interrupt registers are global, so each rig
 * has to overwrite what the one before it left.
 */
#include "cpu/cpu_rig.h"
#include "cpu/h6280/h6280.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

constexpr u8 kT = 0x20, kD = 0x08, kI = 0x04;
constexpr u16 kOrigin = 0x8000;
constexpr u16 kIrq2Entry = 0xA000, kIrq1Entry = 0xA100, kTimerEntry = 0xA200, kNmiEntry = 0xA300;
constexpr u8 kNop = 0xEA, kRti = 0x40, kCli = 0x58, kSet = 0xF4;

class CH6280Rig : public CCpuRig {
public:
    // Starts `program` at kOrigin, with logical and physical addresses alike. Every interrupt routine is NOP, RTI.
    explicit CH6280Rig(const Bytes& program, H6280State state = {}) : CCpuRig(kH6280Core, AddressSpace::Wide) {
        Poke(kOrigin, program);
        Poke(0xFFF6, {0x00, 0xA0, 0x00, 0xA1, 0x00, 0xA2, 0x00, 0xA3});
        for (const u16 entry : {kIrq2Entry, kIrq1Entry, kTimerEntry, kNmiEntry})
            Poke(entry, {kNop, kRti});
        state.pc = kOrigin;
        state.sp = 0xFF;
        state.mmr = {0, 1, 2, 3, 4, 5, 6, 7};
        state.bus = &bus;
        Set(state);
    }

    H6280State Cpu() const { return Get<H6280State>(); }
    // A budget of 0 still runs one instruction; the result includes an interrupt entry that
    // follows it.
    int Step() { return core.execute(0); }
    // Lists the last byte pushed first: after an interrupt, p and then the return address, low
    // byte first. With sp at $FC these are the 3 bytes from $21FD.
    Bytes Stack() { return Peek(0x2101 + Cpu().sp, 0xFF - Cpu().sp); }
};

const Bytes kIdleLoop = {0x80, 0xFE};

TEST(H6280, RunsAProgramFromResetThroughItsMappings) {
    CH6280Rig rig({}, {.a = 0x55, .irqPending = 7, .timerEnable = true});
    // Reset maps bank 0 at $E000, so the vector at $FFFE and the code at $E100 are poked at
    // physical $1FFE and $0100.
    rig.Poke(0x1FFE, {0x00, 0xE1});
    rig.Poke(0x0100, {
                         0xA9, 0xF8, 0x53, 0x02, 0xA9, 0x80, 0x53, 0x04, // RAM at $2000, bank $80 at $4000
                         0xF8, 0x18, 0x62, 0xA2, 0x02,                   // sed; clc; cla; ldx #2
                         0x44, 0x07, 0xCA, 0x10, 0xFB, 0x85, 0x10,       // bsr add; dex; bpl back; sta $10
                         0x80, 0xFE, 0x7D, 0x00, 0x40, 0x60,             // bra *; add: adc $4000,x; rts
                     });
    // Bank $80 starts at physical $100000. The decimal sum runs from x = 2 down: 47 + 28 + 19 =
    // 94. Bank $F8 puts zero page $10 at $1F0010.
    rig.Poke(0x80 << 13, {0x19, 0x28, 0x47});
    rig.Reset();
    EXPECT_EQ(rig.Cpu().p, 0x06);
    EXPECT_EQ(H6280_ReadIrqRegister(1), 0);
    EXPECT_EQ(rig.core.execute(10'000), 10'000);
    EXPECT_EQ(rig.At(0x1F0010), 0x94);
    EXPECT_EQ(rig.Cpu().pc, 0xE114);
    EXPECT_EQ(rig.Cpu().sp, 0xFF);
}

TEST(H6280, ResultsFlagsAndCycles) {
    // The whole of p is compared: 99 + 01 gives 00 with D, Z and C, 08 + 02 + 01 = 0B. For tma,
    // $26 has bits 1, 2 and 5 set, and mapping 5 wins.
    const struct {
        const char* name;
        Bytes code;
        H6280State before;
        int a, p, cycles;
    } cases[] = {
        {"99 + 01", {0x69, 0x01}, {.a = 0x99, .p = kD}, 0x00, 0x0B, 2},
        {"79 + 01 overflows", {0x69, 0x01}, {.a = 0x79, .p = kD}, 0x80, 0xC8, 2},
        {"0F + 0F", {0x69, 0x0F}, {.a = 0x0F, .p = kD}, 0x14, 0x08, 2},
        {"00 - 01", {0xE9, 0x01}, {.p = kD | 1}, 0x99, 0x88, 2},
        {"80 - 01 overflows", {0xE9, 0x01}, {.a = 0x80, .p = kD | 1}, 0x79, 0x49, 2},
        {"bit # takes N and V from its operand", {0x89, 0xC0}, {.a = 0x01}, 0x01, 0xC2, 2},
        {"tma takes the highest register", {0x43, 0x26}, {}, 5, 0x00, 4},
        {"tma #0", {0x43, 0x00}, {.a = 9}, 9, 0x00, 4},
        {"csh", {0xD4}, {.p = kT}, 0, 0x00, 0},
        {"an undefined opcode", {0x5C}, {.p = kT}, 0, 0x00, 2},
    };
    for (const auto& c : cases) {
        CH6280Rig rig(c.code, c.before);
        EXPECT_EQ(rig.Step(), c.cycles) << c.name;
        EXPECT_EQ(rig.Cpu().a, c.a) << c.name;
        EXPECT_EQ(rig.Cpu().p, c.p) << c.name;
    }
}

TEST(H6280, SetRedirectsOneOperationEvenAcrossAnInterrupt) {
    CH6280Rig rig({kSet, 0x09, 0x80, 0x09, 0x02}, {.a = 0x10, .x = 0x40}); // set; ora #$80; ora #2
    rig.At(0x2040) = 0x01;
    // Only SET has run when the request arrives. T must be pushed with p and come back with RTI,
    // or the first ORA would change a instead of $2040.
    rig.Step();
    rig.core.setIrqLine(kH6280Irq1);
    EXPECT_EQ(rig.Cpu().p, kI);
    // Entry, NOP, RTI and the redirected ORA use 21 of the 22 cycles asked for; the last ORA
    // starts in the one left and ends at 23.
    EXPECT_EQ(rig.core.execute(7 + 2 + 7 + 5 + 1), 7 + 2 + 7 + 5 + 2);
    EXPECT_EQ(rig.At(0x2040), 0x81);
    EXPECT_EQ(rig.Cpu().a, 0x12);
}

TEST(H6280, PointersCarryExceptInTheZeroPage) {
    CH6280Rig rig({0xA1, 0xFE, 0x7C, 0xFE, 0x12}, {.x = 1}); // lda ($fe,x); jmp ($12fe,x)
    // The first pointer wraps from $20FF to $2000 and gives $1300. The second carries from $12FF
    // to $1300, so the $56 there is both the value loaded and the high byte of the jump target.
    rig.At(0x20FF) = 0x00;
    rig.At(0x2000) = 0x13;
    rig.Poke(0x12FF, {0x34, 0x56});
    rig.core.execute(14);
    EXPECT_EQ(rig.Cpu().a, 0x56);
    EXPECT_EQ(rig.Cpu().pc, 0x5634);
}

TEST(H6280, BlockTransfersStepTheirAddresses) {
    const std::pair<u8, std::vector<BusAccess>> cases[] = {
        {0x73, {{0x5010, 3}, {0x5011, 4}, {0x5012, 5}}}, // tii
        {0xC3, {{0x5010, 3}, {0x500F, 2}, {0x500E, 1}}}, // tdd
        {0xD3, {{0x5010, 3}, {0x5010, 4}, {0x5010, 5}}}, // tin
        {0xE3, {{0x5010, 3}, {0x5011, 4}, {0x5010, 5}}}, // tia
        {0xF3, {{0x5010, 3}, {0x5011, 4}, {0x5012, 3}}}, // tai
    };
    for (const auto& [op, writes] : cases) {
        CH6280Rig rig({op, 0x00, 0x00, 0x10, 0x50, 0x03, 0x00});
        // The source starts at 0, so tdd steps down to $FFFF and $FFFE and reads 2 and 1.
        rig.Poke(0xFFFE, {1, 2});
        rig.Poke(0x0000, {3, 4, 5});
        rig.WatchPage(0x50);
        EXPECT_EQ(rig.Step(), 17 + 3 * 6);
        EXPECT_EQ(rig.writes, writes) << int{op};
        EXPECT_EQ(rig.Cpu().pc, kOrigin + 7);
    }

    CH6280Rig rig({0xD3, 0x00, 0x00, 0x10, 0x50, 0x00, 0x00});
    rig.WatchPage(0x50);
    EXPECT_EQ(rig.Step(), 17 + 0x10000 * 6);
    EXPECT_EQ(rig.writes.size(), 0x10000u);
}

TEST(H6280, EndlessTransfersMoveNoMoreThanTheClockAllows) {
    constexpr int kLength = 0x4000, kSlice = 1000, kSlices = 1000;
    CH6280Rig rig({0xD3, 0x00, 0x00, 0x10, 0x50, 0x00, kLength >> 8, 0x80, 0xF7}); // tin, and a branch back to it
    rig.WatchPage(0x50);
    for (int slice = 0; slice < kSlices; ++slice)
        rig.core.execute(kSlice);
    // One transfer takes 17 + $4000 * 6 = 98321 cycles, nearly a hundred slices, and later slices
    // must pay for the excess. A million cycles cover 166666 bytes; forgetting the excess could
    // move $4000 bytes in every slice.
    EXPECT_GE(std::ssize(rig.writes), kSlices * kSlice / 6);
    EXPECT_LE(std::ssize(rig.writes), kSlices * kSlice / 6 + 0x10000 + kLength);
}

TEST(H6280, BrkResumesBehindItsSignatureByte) {
    CH6280Rig rig({0x00, 0xFF}, {.p = kD});
    EXPECT_EQ(rig.Step(), 8);
    EXPECT_EQ(rig.Cpu().pc, kIrq2Entry);
    EXPECT_THAT(rig.Stack(), ElementsAre(0x18, 0x02, 0x80));
    rig.core.execute(2 + 7);
    EXPECT_EQ(rig.Cpu().pc, kOrigin + 2);
}

TEST(H6280, RequestsWaitForCliAndAreServedInOrder) {
    CH6280Rig rig({kNop, kCli}, {.p = kI, .timerEnable = true, .timerCount = -1});
    for (const int code : {rig.core.secondCode, rig.core.irqCode, rig.core.thirdCode, 0})
        rig.core.setIrqLine(code);
    EXPECT_EQ(rig.Step(), 2);
    EXPECT_EQ(H6280_ReadIrqRegister(1), 7);

    // CLI admits the first request as it ends. Each RTI then restores p = 0 and the next request
    // enters before the program moves on, so the return address stays the same.
    EXPECT_EQ(rig.Step(), 2 + 7);
    for (const u16 entry : {kIrq1Entry, kIrq2Entry, kTimerEntry}) {
        EXPECT_EQ(rig.Cpu().pc, entry);
        EXPECT_THAT(rig.Stack(), ElementsAre(0x00, 0x02, 0x80));
        rig.core.execute(2 + 7);
    }
    EXPECT_EQ(rig.Cpu().pc, kOrigin + 2);
}

TEST(H6280, TheMaskHoldsRequestsBackButNotNmis) {
    CH6280Rig rig({}, {.irqMask = 7, .irqPending = 4});
    rig.core.setIrqLine(kH6280Irq1);
    H6280_WriteIrqRegister(1, 0);
    EXPECT_EQ(H6280_ReadIrqRegister(1), 2);
    EXPECT_EQ(rig.Cpu().pc, kOrigin);

    // Only the low three bits of $FD are kept, which unmasks IRQ1. Its routine is entered within
    // this write.
    H6280_WriteIrqRegister(0, 0xFD);
    EXPECT_EQ(H6280_ReadIrqRegister(0), 5);
    EXPECT_EQ(rig.Cpu().pc, kIrq1Entry);

    rig.core.setIrqLine(kH6280Nmi);
    rig.core.setIrqLine(kH6280Nmi);
    // From right to left: the program is interrupted at $8000, the IRQ1 routine at $A100 and the
    // first NMI routine at $A300, before any of them has run an instruction.
    EXPECT_THAT(rig.Stack(), ElementsAre(kI, 0x00, 0xA3, kI, 0x00, 0xA1, 0x00, 0x00, 0x80));
    EXPECT_EQ(rig.core.execute(20), 3 * 7 + 2); // the next slice pays for the entries
}

TEST(H6280, ARequestFromInsideAnAccessWaitsForTheInstructionToEnd) {
    const std::pair<void (*)(), u16> cases[] = {
        {[] { kH6280Core.setIrqLine(kH6280Irq1); }, kIrq1Entry},
        {[] { kH6280Core.setIrqLine(kH6280Nmi); }, kNmiEntry},
        {[] { H6280_WriteIrqRegister(0, 0); }, kIrq2Entry},
    };
    for (const auto& [request, entry] : cases) {
        CH6280Rig rig({0xAD, 0x00, 0x50}, {.irqMask = 1, .irqPending = 1}); // lda $5000
        rig.At(0x5000) = 0x80;
        rig.WatchPage(0x50);
        rig.onAccess = request;
        EXPECT_EQ(rig.Step(), 5 + 7);
        EXPECT_EQ(rig.Cpu().pc, entry);
        // The $80 is p with N set by the load, so the instruction was complete before the entry.
        EXPECT_THAT(rig.Stack(), ElementsAre(0x80, 0x03, 0x80));
    }
}

TEST(H6280, RequestsAreSafeBeforeResetAndFromTheStackItself) {
    CH6280Rig rig({});
    rig.WatchPage(0x21);
    // Each push raises another NMI. A request made during an entry must not start a second one, or
    // the pushes would never end.
    rig.onAccess = [&] { rig.core.setIrqLine(kH6280Nmi); };
    rig.core.setIrqLine(kH6280Nmi);
    EXPECT_EQ(rig.writes.size(), 3u);

    rig.Set(H6280State{});
    rig.core.setIrqLine(kH6280Irq1);
    EXPECT_EQ(rig.Cpu().sp, 0);
}

TEST(H6280, TheTimerKeepsItsPeriodInShortSlices) {
    CH6280Rig rig(kIdleLoop);
    H6280_WriteTimer(0, 3);
    rig.core.execute(5000);
    H6280_WriteTimer(1, 0xFF);
    EXPECT_EQ(H6280_ReadTimer(1), 1);
    rig.core.execute(2047);
    EXPECT_EQ(H6280_ReadTimer(0), 3);
    rig.core.execute(1);
    EXPECT_EQ(H6280_ReadTimer(0), 2);

    rig.WatchPage(kTimerEntry >> 8);
    // Reload value 3 makes a period of 4 steps of 2048 cycles, so 40 steps bring 10 interrupts.
    // One step has already passed.
    for (int cycles = 2048; cycles < 10 * 4 * 2048; cycles += 128)
        rig.core.execute(128);
    EXPECT_EQ(std::ranges::count(rig.reads, kTimerEntry, &BusAccess::address), 10);
}

TEST(H6280, IdleLoopsAndFreeOpcodesEndTheSlice) {
    for (const Bytes& loop : {kIdleLoop, Bytes{0x4C, 0x00, 0x80}}) {
        CH6280Rig rig(loop);
        rig.WatchPage(kOrigin >> 8);
        EXPECT_EQ(rig.core.execute(1000), 1000);
        EXPECT_EQ(rig.reads.size(), loop.size());
    }

    // These opcodes take no cycles and alone would never end a slice. After 64 in a row each is
    // charged one cycle. The count lasts across calls: the first runs 64 + 10, the second 10 more.
    CH6280Rig rig(Bytes(1000, 0xD4));
    for (const int calls : {1, 2}) {
        EXPECT_EQ(rig.core.execute(10), 10);
        EXPECT_EQ(rig.Cpu().pc, kOrigin + 64 + calls * 10);
    }
}

TEST(H6280Debug, ListsEveryMode) {
    const std::pair<Bytes, std::string> cases[] = {
        {{0x0B}, "ill  $0B"},
        {{0x0A}, "asl  a"},
        {{0x1A}, "ina"},
        {{0x98}, "tya"},
        {{0x23, 0xAB}, "st2  #$AB"},
        {{0x37, 0x10}, "rmb3 $10"},
        {{0x74, 0x10}, "stz  $10,x"},
        {{0xB6, 0x10}, "ldx  $10,y"},
        {{0x72, 0x10}, "adc  ($10)"},
        {{0x81, 0x10}, "sta  ($10,x)"},
        {{0xD1, 0x10}, "cmp  ($10),y"},
        {{0x44, 0xFC}, "bsr  $7FFE"},
        {{0x20, 0xCD, 0xAB}, "jsr  $ABCD"},
        {{0x39, 0x34, 0x12}, "and  $1234,y"},
        {{0x6C, 0x34, 0x12}, "jmp  ($1234)"},
        {{0x7C, 0x34, 0x12}, "jmp  ($1234),X"},
        {{0xBF, 0x10, 0x05}, "bbs3 $10 $8008"},
        {{0x83, 0x12, 0x34}, "tst  #$12 $34"},
        {{0xB3, 0x12, 0x56, 0x34}, "tst  #$12 $3456,x"},
        {{0x73, 1, 2, 3, 4, 5, 6}, "tii  $0201 $0403 $0605"},
    };
    CH6280Rig rig({});
    for (const auto& [code, text] : cases) {
        rig.Poke(kOrigin, code);
        const Disassembly line = rig.core.disassemble(0x10000 + kOrigin);
        EXPECT_EQ(line.text, "8000 " + text);
        EXPECT_EQ(line.length, std::ssize(code)) << text;
    }
}

TEST(H6280Debug, TheDumpReadsThroughTheMappingsAndWraps) {
    CH6280Rig rig({});
    // The instruction straddles the end of the address space: $FFFF is physical $5FFF in bank 2,
    // and its operand at $0000 is $1FE000 in bank $FF.
    rig.At(0x5FFF) = 0xA9;
    rig.At(0x1FE000) = 0x42;
    rig.Set(H6280State{.pc = 0xFFFF,
                       .sp = 0xFD,
                       .a = 1,
                       .x = 2,
                       .y = 3,
                       .p = 0x06,
                       .mmr = {0xFF, 0xF8, 0, 0, 0, 0, 0, 2},
                       .bus = &rig.bus});

    const RegisterDump dump = rig.core.dumpRegisters();
    EXPECT_THAT(dump.lines, ElementsAre("MMR:1fe0 1f00 0000 0000 0000 0000 0000 0040",
                                        "A:01  P:06  X:02  Y:03  S:00FD  Flags:[.....IZ.]", "FFFF A9 : lda  #$42"));
    EXPECT_EQ(dump.nextAddress, 1);
}

} // namespace
} // namespace vorna::test
