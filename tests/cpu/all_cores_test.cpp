#include "cpu/cpu_rig.h"
#include "cpu/h6280/h6280.h"
#include "cpu/i8039/i8039.h"
#include "cpu/m6502/m6502.h"
#include "cpu/m6800/m6800.h"
#include "cpu/m6809/m6809.h"
#include "cpu/z80/z80.h"
#include "host/cpu_slots.h"

#include <gtest/gtest.h>

#include <random>

namespace vorna::test {
namespace {

struct CoreRow {
    const char* name;
    const CpuCore& core;
    AddressSpace space = AddressSpace::Narrow;

    friend void PrintTo(const CoreRow& row, std::ostream* out) { *out << row.name; }
};

const CoreRow kCores[] = {
    {"Z80", kZ80Core},     {"M6809", kM6809Core}, {"M6800", kM6800Core},
    {"M6502", kM6502Core}, {"I8039", kI8039Core}, {"H6280", kH6280Core, AddressSpace::Wide},
};

class EveryCore : public testing::TestWithParam<CoreRow> {
protected:
    static void FillWithNoise(CCpuRig& rig, int seed) {
        std::mt19937 random(seed);
        std::ranges::generate(rig.map.memory, random);
    }

    // Runs slices with requests on all lines between them, and a reset now and then to get out of a loop.
    static void RunWild(CCpuRig& rig, int slices) {
        const CpuCore& core = rig.core;
        const int codes[] = {core.irqCode, core.secondCode, core.thirdCode, core.nmiCode};
        std::mt19937 random;
        for (int slice = 0; slice < slices; ++slice) {
            if (slice % 500 == 0)
                rig.Reset();
            if (random() % 8 == 0)
                core.setIrqLine(codes[random() % 4]);
            core.execute(random() % 200);
        }
    }
};

TEST_P(EveryCore, ReturnsFromNoiseAndListsIt) {
    CCpuRig rig(GetParam().core, GetParam().space);
    for (int seed = 0; seed < 8; ++seed) {
        FillWithNoise(rig, seed);
        RunWild(rig, 2000);

        const RegisterDump dump = rig.core.dumpRegisters();
        EXPECT_FALSE(dump.lines[0].empty());
        EXPECT_TRUE(InRange(dump.nextAddress, 0, 0xFFFF));
        for (int address = -500; address < 500; ++address) {
            const Disassembly line = rig.core.disassemble(address);
            ASSERT_TRUE(InRange(line.length, 1, 7)) << line.text;
            ASSERT_EQ(line.text, rig.core.disassemble(address + 0x10000).text);
        }
    }
}

TEST_P(EveryCore, ReturnsFromMemoryFullOfAnyOneByte) {
    CCpuRig rig(GetParam().core, GetParam().space);
    for (int byte = 0; byte < 0x100; ++byte) {
        std::ranges::fill(rig.map.memory, byte);
        rig.Reset();
        EXPECT_LT(rig.core.execute(500), 1'000'000) << byte;
    }
}

TEST_P(EveryCore, ShowsNothingBeforeItsFirstReset) {
    const CpuCore& core = GetParam().core;
    core.setContext({});
    EXPECT_EQ(core.dumpRegisters().lines[0], "");
    EXPECT_EQ(core.disassemble(0).text, "");
}

// This is what the host does when a board interrupts its other CPU from a memory or port handler.
TEST_P(EveryCore, DoesNotNoticeAContextSwapInsideAnAccess) {
    const CpuCore& core = GetParam().core;
    const auto trafficWith = [&](std::function<void()> onAccess) {
        CCpuRig rig(core, GetParam().space);
        FillWithNoise(rig, 1);
        rig.map.regions.back().readKind = rig.map.regions.back().writeKind = REGION_BOARD;
        rig.bus.Build();
        rig.onAccess = onAccess;
        RunWild(rig, 1000);
        return std::array{rig.reads, rig.writes, rig.portWrites};
    };

    CCpuRig other(core, GetParam().space);
    other.Reset();
    CpuContext otherContext;
    core.getContext(otherContext);
    const auto interruptTheOther = [&] {
        CpuContext running;
        core.getContext(running);
        core.setContext(otherContext);
        core.setIrqLine(core.irqCode);
        core.setContext(running);
    };
    EXPECT_TRUE(trafficWith(interruptTheOther) == trafficWith([] {}));
}

// Reset leaves some registers alone (the stack pointers of the Motorola parts, for one), and the live ones
// are shared by every board that the process plays.
TEST_P(EveryCore, ANewCpuKeepsNothingOfTheLastTitle) {
    struct : CBusClient {
        int Read(int) override { return 0; }
        void Write(int, int) override {}
        int FetchOpcode(int) override { return 0; }
        int PortRead(int) override { return 0; }
        void PortWrite(int, int) override {}
        void InterruptReturn(InterruptReturnKind) override {}
    } board;
    const CpuCore& core = GetParam().core;
    const auto dumpAfterReset = [&] {
        CCpuSlots cpus;
        cpus.Add(core, 1'000'000, board);
        cpus.Reset();
        return core.dumpRegisters().lines;
    };

    core.setContext({});
    const auto fresh = dumpAfterReset();
    CCpuRig lastTitle(core, GetParam().space);
    FillWithNoise(lastTitle, 2);
    RunWild(lastTitle, 500);
    EXPECT_EQ(dumpAfterReset(), fresh);
}

INSTANTIATE_TEST_SUITE_P(Cpu, EveryCore, testing::ValuesIn(kCores), testing::PrintToStringParamName());

// The cores with opcodes that their tables price at 0, each with one of them and a priced NOP.
struct FreeOpcodeRow {
    const char* name;
    const CpuCore& core;
    AddressSpace space;
    u8 free, nop;
    int nopCycles;
    InterruptKind interrupt; // one that is served with the registers that a reset leaves
    int (*pc)(const CCpuRig&);
    void (*jump)(CCpuRig&, u16);
    void (*prepare)(const CpuCore&);

    friend void PrintTo(const FreeOpcodeRow& row, std::ostream* out) { *out << row.name; }
};

template <typename State>
int PcOf(const CCpuRig& rig) {
    return rig.Get<State>().pc;
}

template <typename State>
void JumpTo(CCpuRig& rig, u16 pc) {
    State state = rig.Get<State>();
    state.pc = pc;
    rig.Set(state);
}

// Puts the stack at 8000 and lets interrupts in.
template <typename State>
void Prepare(const CpuCore& core) {
    CpuContext context;
    core.getContext(context);
    State state = context.Load<State>();
    if constexpr (requires { state.s; })
        state.s = 0x8000;
    if constexpr (requires { state.extIntEnable; })
        state.extIntEnable = true;
    context.Store(state);
    core.setContext(context);
}

template <typename State>
FreeOpcodeRow Row(const char* name, const CpuCore& core, AddressSpace space, u8 free, u8 nop, int nopCycles,
                  InterruptKind interrupt) {
    return {name, core, space, free, nop, nopCycles, interrupt, &PcOf<State>, &JumpTo<State>, &Prepare<State>};
}

const FreeOpcodeRow kFreeOpcodes[] = {
    Row<M6800State>("M6800", kM6800Core, AddressSpace::Narrow, 0x00, 0x01, 2, IRQKIND_NMI),      // undefined; NOP
    Row<M6809State>("M6809", kM6809Core, AddressSpace::Narrow, 0x41, 0x12, 2, IRQKIND_NMI),      // undefined; NOP
    Row<H6280State>("H6280", kH6280Core, AddressSpace::Wide, 0xD4, 0xEA, 2, IRQKIND_NMI),        // CSH; NOP
    Row<I8039State>("I8039", kI8039Core, AddressSpace::Narrow, 0x01, 0x00, 1, IRQKIND_EXTERNAL), // undefined; NOP
};

// A CPU's whole memory, which counts the fetches of the free opcodes that the program has.
class CFreeOpcodeCounter final : public CBusClient {
public:
    CFreeOpcodeCounter() : m_memory(0x10000), m_free(0x10000) {}

    // Lays down an instruction, or a run of free opcodes.
    void Put(int& address, const Bytes& bytes) {
        for (const u8 byte : bytes) {
            m_free[address] = false;
            m_memory[address++] = byte;
        }
    }
    void PutFree(int& address, u8 opcode, int count) {
        for (; count > 0; --count) {
            m_free[address] = true;
            m_memory[address++] = opcode;
        }
    }
    void Fill(u8 opcode, bool free) {
        std::ranges::fill(m_memory, opcode);
        std::fill(m_free.begin(), m_free.end(), free);
    }
    // Fills the memory with a free opcode once the CPU has read so many bytes.
    void FloodAfter(long reads, u8 opcode) {
        m_nReadsToFlood = reads;
        m_flood = opcode;
    }

    long fetches = 0; // of free opcodes

private:
    int Read(int address) override {
        address &= 0xFFFF;
        fetches += m_free[address];
        const u8 value = m_memory[address];
        if (--m_nReadsToFlood == 0)
            Fill(m_flood, true);
        return value;
    }
    void Write(int address, int value) override { m_memory[address & 0xFFFF] = value; }
    int FetchOpcode(int address) override { return Read(address); }
    int PortRead(int) override { return 0; }
    void PortWrite(int, int) override {}
    void InterruptReturn(InterruptReturnKind) override {}

    Bytes m_memory;
    std::vector<bool> m_free;
    long m_nReadsToFlood = 0;
    u8 m_flood = 0;
};

class FreeOpcodes : public testing::TestWithParam<FreeOpcodeRow> {
protected:
    static constexpr int kRun = CZeroCostGuard::kFirstRun;
    static constexpr int kRows = 12;

    // Rows of 64 free opcodes and a NOP, from address 0.
    FreeOpcodes() : rig(GetParam().core, GetParam().space) {
        for (int row = 0; row < kRows; ++row) {
            for (int n = 0; n < kRun; ++n)
                rig.At(row * (kRun + 1) + n) = GetParam().free;
            rig.At(row * (kRun + 1) + kRun) = GetParam().nop;
        }
        Restart();
    }

    void Restart() {
        rig.Reset();
        GetParam().jump(rig, 0);
    }

    int Pc() const { return GetParam().pc(rig); }

    CCpuRig rig;
};

// After the first run the cycles of a NOP that pass buy as many free opcodes, and the rest of a row costs a cycle each,
// however the time is sliced. In slices of 1 a NOP's second cycle never passes, so it buys one.
TEST_P(FreeOpcodes, RunOneForEachCycleThatPassesAfterTheFirstRun) {
    const int nop = GetParam().nopCycles;
    for (const int slice : {1, nop, nop + (kRows - 2) * kRun}) {
        const int nopPasses = std::min(nop, slice);
        const int cycles =
            nopPasses + (kRows - 2) * kRun; // the first row, then kRun for each of the others but the last
        Restart();
        for (int elapsed = 0; elapsed < cycles; elapsed += slice)
            rig.core.execute(slice);
        EXPECT_EQ(Pc(), (kRows - 1) * (kRun + 1)) << "in slices of " << slice;
    }
}

// The bound is kept with a CPU's registers, so that each CPU of a core has its own.
TEST_P(FreeOpcodes, EachCpuHasItsOwnBound) {
    for (int address = 0; address < 2 * kRun; ++address)
        rig.At(address) = GetParam().free;
    CpuContext fresh, spent;
    rig.core.getContext(fresh);
    EXPECT_EQ(rig.core.execute(1), 1);
    EXPECT_EQ(Pc(), kRun + 1);
    rig.core.getContext(spent);

    rig.core.setContext(fresh);
    EXPECT_EQ(rig.core.execute(1), 1);
    EXPECT_EQ(Pc(), kRun + 1);

    rig.core.setContext(spent);
    EXPECT_EQ(rig.core.execute(1), 1);
    EXPECT_EQ(Pc(), kRun + 2);
}

// What a CPU saves up is capped, so that a long stretch of ordinary code cannot pay for a long stall: a flood after it
// runs the cap and the first run free, and then costs a cycle each, in the same slice as the stretch or in later ones.
TEST_P(FreeOpcodes, AFloodAfterALongStretchOfOrdinaryCodeRunsAtMostTheCapFree) {
    constexpr int kStretch = 0x40000, kFlood = 10; // a stretch of four times the cap
    constexpr int kCycles = kStretch + kFlood;
    for (const int slices : {kCycles / 40, 1}) {
        CFreeOpcodeCounter memory;
        CCpuSlots cpus;
        cpus.Add(GetParam().core, kCycles, memory);
        memory.Fill(GetParam().nop, false);
        cpus.Reset();
        memory.FloodAfter(kStretch / GetParam().nopCycles, GetParam().free);
        cpus.PlanBlock(1.0, slices);
        for (int n = 0; n < slices; ++n)
            cpus.RunSlice();
        EXPECT_EQ(memory.fetches, CZeroCostGuard::kFirstRun + CZeroCostGuard::kMostSaved + kFlood)
            << "in " << slices << " slices";
    }
}

// An interrupt entry earns as an instruction does, for those of its cycles that pass. So in a flood, with an entry
// between slices as without, every cycle either pays for a free opcode or goes to one that is refused.
TEST_P(FreeOpcodes, AnInterruptEntryEarnsTheCyclesOfItThatPass) {
    constexpr int kSlice = 10, kSlices = 4; // shorter than any entry but the I8039's
    for (const bool interrupted : {false, true}) {
        CFreeOpcodeCounter memory;
        memory.Fill(GetParam().free, true);
        for (const int vectors : {0x1FF0, 0xFFF0}) { // the Hu6280's and the others'
            int at = vectors;
            memory.Put(at, Bytes(16, GetParam().free));
        }
        CCpuSlots cpus;
        cpus.Add(GetParam().core, kSlice * kSlices, memory);
        cpus.Reset();
        GetParam().prepare(GetParam().core);
        cpus.PlanBlock(1.0, kSlices);
        if (interrupted)
            cpus.RaiseInterrupt(0, GetParam().interrupt, 0);
        for (int n = 0; n < kSlices; ++n)
            cpus.RunSlice();
        EXPECT_EQ(memory.fetches, CZeroCostGuard::kFirstRun + kSlice * kSlices) << "interrupted " << interrupted;
    }
}

INSTANTIATE_TEST_SUITE_P(Cpu, FreeOpcodes, testing::ValuesIn(kFreeOpcodes), testing::PrintToStringParamName());

// A loop that lines itself up with the slices and ends every one of them with the CPU's longest instruction, most of
// which falls after the slice's end. Before it, each priced cycle of the slice is followed by a free opcode, and after
// it come as many free opcodes as it took: what the loop could run if every cycle charged paid for one. Slices are of
// an odd length.
struct SliceEndingLoop {
    const char* name;
    const CpuCore& core;
    // Writes the loop for slices of that length and points the CPU at it.
    void (*build)(CFreeOpcodeCounter& memory, int slice);

    friend void PrintTo(const SliceEndingLoop& row, std::ostream* out) { *out << row.name; }
};

template <typename State>
void Point(const CpuCore& core, u16 pc, u16 s = 0) {
    CpuContext context;
    core.getContext(context);
    State state = context.Load<State>();
    state.pc = pc;
    if constexpr (requires { state.s; })
        state.s = s;
    context.Store(state);
    core.setContext(context);
}

// Each pass ends in an RTI, 19 cycles, whose frames wait on the stack.
void M6800Loop(CFreeOpcodeCounter& memory, int slice) {
    constexpr int kLoop = 0x1000, kRti = 19, kStack = 0x2000;
    int at = kLoop;
    memory.PutFree(at, 0x00, kRti);
    for (int n = 0; n < (slice - 1) / 2; ++n) {
        memory.Put(at, {0x01}); // NOP
        memory.PutFree(at, 0x00, 2);
    }
    memory.Put(at, {0x3B});
    for (at = kStack; at < 0xF000;)
        memory.Put(at, {0xD0, 0, 0, 0, 0, kLoop >> 8, kLoop & 0xFF}); // CC, B, A, X, PC
    Point<M6800State>(kM6800Core, kLoop, kStack - 1);
}

// Each pass ends in a SWI2, 20 cycles, whose vector leads back.
void M6809Loop(CFreeOpcodeCounter& memory, int slice) {
    constexpr int kLoop = 0x1000, kSwi2 = 20;
    int at = kLoop;
    memory.PutFree(at, 0x41, kSwi2);
    for (int n = 0; n < (slice - 1) / 2; ++n) {
        memory.Put(at, {0x12}); // NOP
        memory.PutFree(at, 0x41, 2);
    }
    memory.Put(at, {0x10, 0x3F});
    at = 0xFFF4;
    memory.Put(at, {kLoop >> 8, kLoop & 0xFF});
    Point<M6809State>(kM6809Core, kLoop, 0xF000);
}

// Each pass ends in a TIA of 26 bytes, 173 cycles, and a JMP of 4 starts the next slice.
void H6280Loop(CFreeOpcodeCounter& memory, int slice) {
    constexpr int kLoop = 0x0100, kJump = 4, kTransfer = 17 + 26 * 6;
    int at = kLoop;
    memory.PutFree(at, 0xD4, kTransfer + kJump); // CSH
    for (int n = 0; n < (slice - 1 - kJump) / 2; ++n) {
        memory.Put(at, {0xEA}); // NOP
        memory.PutFree(at, 0xD4, 2);
    }
    memory.Put(at, {0xE3, 0x00, 0x10, 0x00, 0x18, 0x1A, 0x00}); // TIA $1000, $1800, 26
    Point<H6280State>(kH6280Core, at);
    memory.Put(at, {0x4C, kLoop & 0xFF, kLoop >> 8});
}

// Each pass ends in a JMP, 2 cycles, which is as long as an instruction gets.
void I8039Loop(CFreeOpcodeCounter& memory, int slice) {
    constexpr int kLoop = 0x10, kJump = 2;
    int at = kLoop;
    memory.PutFree(at, 0x01, kJump);
    for (int n = 0; n < slice - 1; ++n) {
        memory.Put(at, {0x00}); // NOP
        memory.PutFree(at, 0x01, 1);
    }
    Point<I8039State>(kI8039Core, at);
    memory.Put(at, {0x04, kLoop});
}

const SliceEndingLoop kSliceEndingLoops[] = {
    {"M6800", kM6800Core, M6800Loop},
    {"M6809", kM6809Core, M6809Loop},
    {"H6280", kH6280Core, H6280Loop},
    {"I8039", kI8039Core, I8039Loop},
};

class FreeOpcodesInSlices : public testing::TestWithParam<SliceEndingLoop> {};

// The cycles that the last instruction of a slice takes beyond it never pass, and they earn nothing, so the host's
// slices of a board's tick and longer allow one free opcode for each cycle of them, after the first run.
TEST_P(FreeOpcodesInSlices, EarnOnlyTheCyclesThatPass) {
    constexpr int kSlices = 1000;
    for (const int slice : {15, 27, 39, 201}) {
        CFreeOpcodeCounter memory;
        CCpuSlots cpus;
        cpus.Add(GetParam().core, slice * kSlices, memory);
        cpus.Reset();
        GetParam().build(memory, slice);
        cpus.PlanBlock(1.0, kSlices);
        ASSERT_EQ(cpus[0].cyclesPerSlice, slice);

        for (int n = 0; n < kSlices; ++n)
            cpus.RunSlice();
        const long elapsed = long{slice} * kSlices;
        EXPECT_LE(memory.fetches, elapsed + CZeroCostGuard::kFirstRun) << "in slices of " << slice;
        EXPECT_GT(memory.fetches, elapsed / 2) << "in slices of " << slice;
    }
}

INSTANTIATE_TEST_SUITE_P(Cpu, FreeOpcodesInSlices, testing::ValuesIn(kSliceEndingLoops),
                         testing::PrintToStringParamName());

} // namespace
} // namespace vorna::test
