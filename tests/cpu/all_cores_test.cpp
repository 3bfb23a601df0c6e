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
    int (*pc)(const CCpuRig&);
    void (*jump)(CCpuRig&, u16);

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

template <typename State>
FreeOpcodeRow Row(const char* name, const CpuCore& core, AddressSpace space, u8 free, u8 nop, int nopCycles) {
    return {name, core, space, free, nop, nopCycles, &PcOf<State>, &JumpTo<State>};
}

const FreeOpcodeRow kFreeOpcodes[] = {
    Row<M6800State>("M6800", kM6800Core, AddressSpace::Narrow, 0x00, 0x01, 2), // undefined; NOP
    Row<M6809State>("M6809", kM6809Core, AddressSpace::Narrow, 0x41, 0x12, 2), // undefined; NOP
    Row<H6280State>("H6280", kH6280Core, AddressSpace::Wide, 0xD4, 0xEA, 2),   // CSH; NOP
    Row<I8039State>("I8039", kI8039Core, AddressSpace::Narrow, 0x01, 0x00, 1), // undefined; NOP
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

// After the first run a NOP's cycles buy as many free opcodes, and the rest of a row costs a cycle each, however the
// time is sliced.
TEST_P(FreeOpcodes, RunOneForEachCycleChargedAfterTheFirstRun) {
    const int nop = GetParam().nopCycles;
    const int cycles = nop + (kRows - 2) * kRun; // the first row, then kRun for each of the others but the last
    for (const int slice : {1, cycles}) {
        Restart();
        int used = 0;
        while (used < cycles)
            used += rig.core.execute(slice);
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

INSTANTIATE_TEST_SUITE_P(Cpu, FreeOpcodes, testing::ValuesIn(kFreeOpcodes), testing::PrintToStringParamName());

} // namespace
} // namespace vorna::test
