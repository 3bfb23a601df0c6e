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

// Changes the registers of the core's current CPU.
template <typename State, typename Change>
void Edit(const CpuCore& core, Change change) {
    CpuContext context;
    core.getContext(context);
    State state = context.Load<State>();
    change(state);
    context.Store(state);
    core.setContext(context);
}

template <typename State>
FreeOpcodeRow Row(const char* name, const CpuCore& core, AddressSpace space, u8 free, u8 nop, int nopCycles,
                  InterruptKind interrupt) {
    return {
        name,
        core,
        space,
        free,
        nop,
        nopCycles,
        interrupt,
        [](const CCpuRig& rig) -> int { return rig.Get<State>().pc; },
        [](CCpuRig& rig, u16 pc) { Edit<State>(rig.core, [pc](State& state) { state.pc = pc; }); },
        // Puts the stack at 8000 and lets interrupts in.
        [](const CpuCore& cpu) {
            Edit<State>(cpu, [](State& state) {
                if constexpr (requires { state.s; })
                    state.s = 0x8000;
                if constexpr (requires { state.extIntEnable; })
                    state.extIntEnable = true;
            });
        },
    };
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
    // An instruction whose opcode is counted with the free ones.
    void PutCounted(int& address, const Bytes& bytes) {
        Put(address, bytes);
        m_free[address - std::ssize(bytes)] = true;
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
    Edit<State>(core, [=](State& state) {
        state.pc = pc;
        if constexpr (requires { state.s; })
            state.s = s;
    });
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

// Changes the program counter of the core's current CPU, and lays down a program there.
template <typename State>
void LayProgram(const CpuCore& core, CFreeOpcodeCounter& memory, int at, const Bytes& program) {
    Edit<State>(core, [at](State& state) { state.pc = at; });
    memory.Put(at, program);
}

// Every kind of wait, in memory full of free opcodes. An interrupt ends it and leads into them, but for the Hu6280's
// wait for its block transfers, which ends by itself.
struct Wait {
    const char* name;
    const FreeOpcodeRow& cpu;
    void (*lay)(const CpuCore& core, CFreeOpcodeCounter& memory); // the program, at which it points the CPU
    int cycles;                                                   // that the CPU waits, at least
    bool interrupted = true;

    friend void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }
};

template <typename State, u8... program>
void LayWait(const CpuCore& core, CFreeOpcodeCounter& memory) {
    LayProgram<State>(core, memory, 0x1000, {program...});
}

const Wait kWaits[] = {
    {"M6800Wai", kFreeOpcodes[0], LayWait<M6800State, 0x3E>, 2000},
    {"M6800BranchToItself", kFreeOpcodes[0], LayWait<M6800State, 0x20, 0xFE>, 2000},
    {"M6809Sync", kFreeOpcodes[1], LayWait<M6809State, 0x13>, 2000},
    {"M6809Cwai", kFreeOpcodes[1],
     [](const CpuCore& core, CFreeOpcodeCounter& memory) {
         int at = 0x1000;
         memory.PutCounted(at, {0x3C, 0xFF}); // which the table prices at 0
         Edit<M6809State>(core, [](M6809State& state) { state.pc = 0x1000; });
     },
     2000},
    {"M6809BranchToItself", kFreeOpcodes[1], LayWait<M6809State, 0x20, 0xFE>, 2000},
    {"M6809LongBranchToItself", kFreeOpcodes[1], LayWait<M6809State, 0x16, 0xFF, 0xFD>, 2000},
    {"M6809JumpToItself", kFreeOpcodes[1], LayWait<M6809State, 0x7E, 0x10, 0x00>, 2000},
    {"H6280BranchToItself", kFreeOpcodes[2], LayWait<H6280State, 0x80, 0xFE>, 2000},
    {"H6280JumpToItself", kFreeOpcodes[2], LayWait<H6280State, 0x4C, 0x00, 0x10>, 2000},
    // Two transfers of 32,968 bytes take 2,400 cycles more than the Hu6280 may lag behind. They write the free opcode
    // that they read, away from those that run.
    {"H6280Transfers", kFreeOpcodes[2],
     [](const CpuCore& core, CFreeOpcodeCounter& memory) {
         int at = 0x00F0;
         memory.Put(at, {0xD4, 0xD4});
         at = 0x0100;
         for (int n = 0; n < 2; ++n)
             memory.Put(at, {0xF3, 0xF0, 0x00, 0x00, 0x20, 0xC8, 0x80}); // TAI $00F0, $2000, $80C8
         Edit<H6280State>(core, [](H6280State& state) {
             state.pc = 0x0100;
             state.mmr = {0, 1, 2, 3, 4, 5, 6, 7};
         });
     },
     2'200, false},
    // Its interrupt leads to a jump out of page 0, where the free opcodes would run into the loop.
    {"I8039JumpToItself", kFreeOpcodes[3],
     [](const CpuCore& core, CFreeOpcodeCounter& memory) {
         int at = 3;
         memory.Put(at, {0x24, 0x00}); // JMP $100
         LayProgram<I8039State>(core, memory, 0x10, {0x04, 0x10});
     },
     2000},
    {"I8039JumpToANopBeforeIt", kFreeOpcodes[3],
     [](const CpuCore& core, CFreeOpcodeCounter& memory) {
         int at = 3;
         memory.Put(at, {0x24, 0x00});
         LayProgram<I8039State>(core, memory, 0x10, {0x00, 0x04, 0x10});
     },
     2000},
};

class FreeOpcodesAfterWaits : public testing::TestWithParam<Wait> {};

// The cycles that a CPU waits pass as those that it runs do, so each of them either pays for a free opcode or goes to
// one that is refused, up to the cap on what the CPU saves.
TEST_P(FreeOpcodesAfterWaits, EveryCycleThatPassesEarns) {
    constexpr int kSlice = 40, kFlood = 10;
    const Wait& wait = GetParam();
    const int waiting = wait.cycles / kSlice, slices = waiting + kFlood;
    CFreeOpcodeCounter memory;
    memory.Fill(wait.cpu.free, true);
    for (const int vectors : {0x1FF0, 0xFFF0}) { // the Hu6280's and the others', which are read but not run
        int at = vectors;
        memory.Put(at, Bytes(16, wait.cpu.free));
    }
    CCpuSlots cpus;
    cpus.Add(wait.cpu.core, kSlice * slices, memory);
    cpus.Reset();
    wait.cpu.prepare(wait.cpu.core);
    wait.lay(wait.cpu.core, memory);
    cpus.PlanBlock(1.0, slices);

    int flood = wait.interrupted ? waiting : -1; // the first slice of it
    for (int n = 0; n < slices; ++n) {
        if (n == waiting && wait.interrupted)
            cpus.RaiseInterrupt(0, wait.cpu.interrupt, 0);
        cpus.RunSlice();
        if (flood < 0 && memory.fetches)
            flood = n;
    }
    ASSERT_GE(flood, waiting);
    const long before = long{flood} * kSlice, after = long{slices - flood} * kSlice;
    EXPECT_EQ(memory.fetches, std::min(CZeroCostGuard::kFirstRun + before, long{CZeroCostGuard::kMostRoom}) + after);
}

INSTANTIATE_TEST_SUITE_P(Cpu, FreeOpcodesAfterWaits, testing::ValuesIn(kWaits), testing::PrintToStringParamName());

// Priced instructions of `cycles` in all: `two` of 2 cycles, and one `odd` where the count is odd. False where they
// cannot add up to it.
bool PutPriced(CFreeOpcodeCounter& memory, int& at, int cycles, const Bytes& two, const Bytes& odd, int oddCycles) {
    if (cycles % 2) {
        if (cycles < oddCycles)
            return false;
        memory.Put(at, odd);
        cycles -= oddCycles;
    }
    for (; cycles > 0; cycles -= 2)
        memory.Put(at, two);
    return true;
}

// A main loop that waits, and an interrupt routine of `pad` cycles of priced instructions, a run of free opcodes and
// its return, whose fetches are counted.
struct WaitingProgram {
    const char* name;
    const CpuCore& core;
    InterruptKind interrupt;
    std::vector<int> slices; // the boards' sizes, and 40
    Bytes loop;              // at 0x1000, the I8039's at 0x10
    int run;
    bool (*lay)(CFreeOpcodeCounter& memory, const Bytes& loop, int run, int pad);

    friend void PrintTo(const WaitingProgram& program, std::ostream* out) { *out << program.name; }
};

// The routine at 2000 runs LDD, ADDD and STD, which the table prices at 0.
bool LayM6800(CFreeOpcodeCounter& memory, const Bytes& loop, int run, int pad) {
    int at = 0xFFF8;
    memory.Put(at, {0x20, 0x00});
    at = 0x2000;
    if (!PutPriced(memory, at, pad, {0x01}, {0x96, 0x00}, 3)) // NOP; LDAA $00
        return false;
    for (int n = 0; n < run / 3; ++n) {
        memory.PutCounted(at, {0xDC, 0x80}); // LDD $80
        memory.PutCounted(at, {0xD3, 0x82}); // ADDD $82
        memory.PutCounted(at, {0xDD, 0x80}); // STD $80
    }
    memory.PutCounted(at, {0x3B});
    LayProgram<M6800State>(kM6800Core, memory, 0x1000, loop);
    Edit<M6800State>(kM6800Core, [](M6800State& state) { state.s = 0x7FFF; });
    return true;
}

bool LayM6809(CFreeOpcodeCounter& memory, const Bytes& loop, int run, int pad) {
    int at = 0xFFF8;
    memory.Put(at, {0x20, 0x00});
    at = 0x2000;
    if (!PutPriced(memory, at, pad, {0x12}, {0xB6, 0x00, 0x00}, 5)) // NOP; LDA $0000
        return false;
    memory.PutFree(at, 0x41, run);
    memory.PutCounted(at, {0x3B});
    LayProgram<M6809State>(kM6809Core, memory, 0x1000, loop);
    Edit<M6809State>(kM6809Core, [](M6809State& state) { state.s = 0x7FFF; });
    return true;
}

// With the mappings of a reset, all of it lies in the first 8 KB, the stack at 0100.
bool LayH6280(CFreeOpcodeCounter& memory, const Bytes& loop, int run, int pad) {
    int at = 0x1FF8;
    memory.Put(at, {0x00, 0x02});
    at = 0x0200;
    if (!PutPriced(memory, at, pad, {0xEA}, {0xAD, 0x00, 0x00}, 5)) // NOP; LDA $0000
        return false;
    memory.PutFree(at, 0xD4, run); // CSH
    memory.PutCounted(at, {0x40});
    LayProgram<H6280State>(kH6280Core, memory, 0x1000, loop);
    return true;
}

bool LayI8039(CFreeOpcodeCounter& memory, const Bytes& loop, int run, int pad) {
    int at = 3;
    memory.Put(at, {0x04, 0x40}); // JMP $40
    at = 0x40;
    if (!PutPriced(memory, at, pad, {0x00, 0x00}, {0x00}, 1))
        return false;
    memory.PutFree(at, 0x01, run);
    memory.PutCounted(at, {0x93}); // RETR
    LayProgram<I8039State>(kI8039Core, memory, 0x10, loop);
    return true;
}

const WaitingProgram kWaitingPrograms[] = {
    {"M6800Wai", kM6800Core, IRQKIND_IRQ, {15, 20, 40}, {0x0E, 0x3E, 0x20, 0xFD}, 48, LayM6800}, // CLI; WAI; BRA
    {"M6800BranchToItself", kM6800Core, IRQKIND_IRQ, {15, 20, 40}, {0x0E, 0x20, 0xFE}, 48, LayM6800},
    {"M6809Sync", kM6809Core, IRQKIND_IRQ, {15, 40}, {0x1C, 0xEF, 0x13, 0x20, 0xFD}, 48, LayM6809}, // ANDCC #$EF
    {"M6809Cwai", kM6809Core, IRQKIND_IRQ, {15, 40}, {0x3C, 0xEF, 0x20, 0xFC}, 48, LayM6809},
    {"M6809BranchToItself", kM6809Core, IRQKIND_IRQ, {15, 40}, {0x1C, 0xEF, 0x20, 0xFE}, 48, LayM6809},
    {"M6809JumpToItself", kM6809Core, IRQKIND_IRQ, {15, 40}, {0x1C, 0xEF, 0x7E, 0x10, 0x02}, 48, LayM6809},
    {"H6280BranchToItself", kH6280Core, IRQKIND_IRQ, {40, 161}, {0x58, 0x80, 0xFE}, 200, LayH6280}, // CLI
    {"H6280JumpToItself", kH6280Core, IRQKIND_IRQ, {40, 161}, {0x58, 0x4C, 0x01, 0x10}, 200, LayH6280},
    {"I8039JumpToItself", kI8039Core, IRQKIND_EXTERNAL, {5, 40}, {0x05, 0x04, 0x11}, 100, LayI8039}, // EN I
    {"I8039JumpToANopBeforeIt", kI8039Core, IRQKIND_EXTERNAL, {5, 40}, {0x05, 0x00, 0x04, 0x11}, 100, LayI8039},
};

class FreeOpcodesAfterAWait : public testing::TestWithParam<WaitingProgram> {};

// An interrupt routine's free opcodes take no time, however long the CPU waited before it, with an interrupt every
// 400 cycles or 10 slices. Their run starts at every alignment with the host's slices, after priced instructions of 2
// cycles or more (the first instruction after an entry runs in the entry's slice, whatever is left of it). Where the
// slice has one cycle left, a single free opcode refused would end it, and the rest of the run fall in the next.
TEST_P(FreeOpcodesAfterAWait, AnInterruptRoutineRefusesNone) {
    constexpr int kPeriods = 30;
    const WaitingProgram& program = GetParam();
    const long counted = program.run + 1; // with the return
    for (const int slice : program.slices) {
        const int perPeriod = std::max(10, 400 / slice);
        for (int pad = 2; pad <= slice + 3; ++pad) {
            CFreeOpcodeCounter memory;
            CCpuSlots cpus;
            cpus.Add(program.core, slice * perPeriod * kPeriods, memory);
            cpus.Reset();
            if (!program.lay(memory, program.loop, program.run, pad))
                continue;
            cpus.PlanBlock(1.0, perPeriod * kPeriods);
            ASSERT_EQ(cpus[0].cyclesPerSlice, slice);

            int split = 0;
            for (int period = 0; period < kPeriods; ++period) {
                for (int n = 0; n < perPeriod; ++n) {
                    const long before = memory.fetches;
                    cpus.RunSlice();
                    split += memory.fetches != before && memory.fetches != before + counted;
                }
                cpus.RaiseInterrupt(0, program.interrupt, 0);
            }
            EXPECT_EQ(split, 0) << "in slices of " << slice << " after " << pad << " cycles";
            EXPECT_EQ(memory.fetches, (kPeriods - 1) * counted) << "in slices of " << slice << " after " << pad;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cpu, FreeOpcodesAfterAWait, testing::ValuesIn(kWaitingPrograms),
                         testing::PrintToStringParamName());

} // namespace
} // namespace vorna::test
