// The host's life, its render loop, its CPU slots and its timers.

#include "support/host_rig.h"

#include <gmock/gmock.h>

#include <numeric>

namespace vorna::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// A core that runs nothing and notes what it is asked, by the name that its reset gave to each CPU.
struct Probe {
    // `live` stands for the registers of whichever probe CPU is loaded and holds that CPU's
    // number. The context callbacks swap it in and out, so an entry under the wrong number shows
    // that two contexts were mixed up.
    static inline int live = 0;
    static inline int resets = 0;
    static inline std::vector<std::pair<int, int>> slices;     // CPU, cycles
    static inline std::vector<std::pair<int, int>> interrupts; // CPU, code
    static inline std::function<void()> whileRunning;

    // The hook runs before the slice is noted, so inside it slices.size() is the number of slices
    // already finished. All the cycles asked for are reported as used, so a probe never
    // overshoots.
    static int Execute(int cycles) {
        if (whileRunning)
            whileRunning();
        slices.emplace_back(live, cycles);
        return cycles;
    }
};

// Each reset adds a running count to `live`, so the CPUs are numbered 0, 1, 2 in the order of
// their resets, provided that the host loads zeroed registers before each one. The letters come
// back through setIrqLine and tell the tests which line was raised.
constexpr CpuCore kProbeCore{
    .reset = [](CMemoryBus&) { Probe::live += Probe::resets++; }, // shows registers that were not 0 before
    .execute = Probe::Execute,
    .setIrqLine = [](int code) { Probe::interrupts.emplace_back(Probe::live, code); },
    .setContext = [](const CpuContext& context) { Probe::live = context.Load<int>(); },
    .getContext = [](CpuContext& context) { context.Store(Probe::live); },
    .traceOff = [] {},
    .irqCode = 'I',
    .secondCode = 'F',
    .thirdCode = 'T',
    .nmiCode = 'N',
};

// A tick is 10 microseconds and a slice is 2 ticks unless a test sets another timing; the expected
// counts rest on that.
class Host : public testing::Test, public CHostRig {
protected:
    // The probe's statics outlive a test, so each test has to set them back. The 77 would show up
    // in the CPU numbers if registers were not cleared before a reset.
    Host() {
        Probe::live = 77;
        Probe::resets = 0;
        Probe::slices.clear();
        Probe::interrupts.clear();
        Probe::whileRunning = {};
    }

    // Blocks of 441 frames are exactly 1000 ticks.
    void RenderTicks(int ticks) { RenderFrames(ticks * 441 / 1000, 441); }
};

TEST_F(Host, IsSilentAndDeafUnlessABoardRuns) {
    const auto expectNotReady = [this] {
        // The frames begin as 1, so zeros prove that Render writes silence instead of leaving the
        // buffer alone.
        std::vector<StereoFrame> output(100, {1, 1});
        host.SendCommand(1);
        host.StopSound();
        host.Render(output);
        EXPECT_THAT(output, Each(StereoFrame{}));
        EXPECT_EQ(host.GetBoardInfo(), nullptr);
    };
    expectNotReady();

    ASSERT_TRUE(Start());
    EXPECT_EQ(host.GetBoardInfo()->setName, "test");
    host.Render({});
    EXPECT_THAT(Render(0.1), Each(StereoFrame{}));
    // The command sent before the start was dropped, not kept for the board.
    EXPECT_THAT(commands, IsEmpty());

    host.Shutdown();
    host.Shutdown();
    expectNotReady();

    // A factory that yields no board makes Start return false.
    CHostDriver boardless([](CBoardHost&, int) { return nullptr; });
    EXPECT_FALSE(boardless.host.Start(1, settings, "none"));
}

TEST_F(Host, PassingACapacityFailsTheStart) {
    struct Silent {};
    ChipSlot* slot = nullptr;
    // Any 17 types in a row differ modulo 32, so the slot case meets the limit on slots and not
    // the one on chips of a family. The first start uses types 4 to 19, the second 20 to 31 and
    // then 0 to 4.
    int type = 100;
    // The number is the largest count that a start accepts. The calls are made during the board's
    // setup, and a refused one shows only in the result of Start.
    const std::tuple<const char*, int, std::function<void()>> cases[] = {
        {"CPUs", 4, [&] { host.AddCpu(kProbeCore, 1); }},
        {"regions", 32, [&] { host.AddRegion(0, {}); }},
        {"timers", 16, [&] { host.AddOneShotTimer(0, kNoCpu); }},
        {"chip slots", 16, [&] { host.AddChips<Silent>(1, {static_cast<ChipType>(type++ % 32)}); }},
        {"chips of a family", 2, [&] { host.AddChips<Silent>(1, {CHIP_YM2151}); }},
        {"streams", 32, [&] { host.AddStream(*slot, STREAM_MONO, ""); }},
    };
    for (const auto& c : cases) {
        const std::string_view what = std::get<0>(c);
        for (const int extra : {0, 1}) {
            const bool started = Start([&](CBoardHost&) {
                // A region needs a CPU and a stream needs a slot. Without an owner these two cases
                // would not test the capacity.
                if (what == "regions")
                    host.AddCpu(kProbeCore, 1);
                if (what == "streams")
                    slot = &host.AddChips<Silent>(1, {});
                for (int i = 0; i < std::get<1>(c) + extra; ++i)
                    std::get<2>(c)();
            });
            EXPECT_EQ(started, extra == 0) << what;
        }
    }
}

TEST_F(Host, SharesABlockOutOverSlicesAndChunks) {
    std::vector<float> advances;
    std::vector<int> chunks;
    std::vector<int> blocks;
    Start([&](CBoardHost&) {
        host.AddCpu(kProbeCore, 3'579'545);
        ChipSlot& slot = host.AddChips<int>(1, {});
        slot.advance = [&](float microseconds) { advances.push_back(microseconds); };
        slot.render = [&](int frames) { chunks.push_back(frames); };
        slot.endOfBuffer = [&](int frames) { blocks.push_back(frames); };
    });

    RenderFrames(705);
    // 705 frames last 15986 microseconds, which hold 799 whole slices of 20.
    ASSERT_EQ(Probe::slices.size(), 799U);
    // The block is worth 57224 cycles at this clock. 799 slices of 71 make 56729, and the first
    // slice also runs the 495 left over, so rounding does not slow the CPU down.
    EXPECT_EQ(Probe::slices.front().second, 71 + 495);
    EXPECT_EQ(Probe::slices.back().second, 71);
    // Chips share the whole time of the block, 15986.4 / 799, so the part of a slice that is left
    // over is not lost to them.
    EXPECT_THAT(advances, Each(testing::FloatNear(20.008F, 0.001F)));
    EXPECT_EQ(chunks.size(), 31U);
    EXPECT_EQ(std::accumulate(chunks.begin(), chunks.end(), 0), 705);
    EXPECT_THAT(blocks, ElementsAre(705));

    Probe::slices.clear();
    // 707 frames in one block last 16032 microseconds, enough for one slice more than are run.
    RenderFrames(707, 707);
    EXPECT_EQ(Probe::slices.size(), 800U); // of 801

    Probe::slices.clear();
    chunks.clear();
    host.SetTiming(10, 50);
    // Three frames are 68 microseconds, too short for a slice under the new timing, yet the chip
    // still has to render them.
    RenderFrames(3);
    EXPECT_THAT(Probe::slices, IsEmpty());
    EXPECT_THAT(chunks, ElementsAre(3));
}

TEST_F(Host, RendersTheLargestRingInOneCall) {
    for (const int rate : {11'025, 44'100}) {
        settings.SamplingRate = rate;
        timerEvents.clear();
        int next = 0;
        Start([&](CBoardHost&) {
            host.AddPeriodicTimer(1000, 0, kNoCpu);
            ChipSlot& slot = host.AddChips<int>(1, {});
            const StreamBuffer buffer = host.AddStream(slot, STREAM_MONO, "ramp").buffer;
            // What is written at the end of a buffer still reaches the mixer. `next` runs on from
            // call to call, so a lost or repeated frame would break the ramp, and the modulus
            // keeps it within an s16.
            slot.endOfBuffer = [&next, buffer](int frames) {
                for (s16& sample : buffer.first(frames))
                    sample = next++ % 30'000;
            };
        });

        // 4.096 seconds are 45158 frames at the low rate and 180633 at the high one. The 10 ms
        // timer fires 409 times at both, because it follows time and not frames.
        const int frames = rate * 4.096;
        const std::vector<StereoFrame> output = RenderFrames(frames, frames);
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(output[i].left, i % 30'000);
        EXPECT_EQ(timerEvents.size(), 409U);
    }
}

TEST_F(Host, PlayCountdownCountsIdleTicksOnly) {
    Start([&](CBoardHost&) { host.SetStartDelay(2, true); });
    int steps = 0;
    // A Render from inside a playlist step must return without touching its buffer, which the 5s
    // show.
    onPlaylistStep = [&] {
        std::vector<StereoFrame> nested(10, {5, 5});
        host.Render(nested);
        EXPECT_THAT(nested, Each(StereoFrame{5, 5}));
        ++steps;
    };
    host.SetPlayCountdown(3000);

    // More than three times the countdown passes here, but the board is busy and none of it
    // counts.
    RenderTicks(10'000);
    EXPECT_FALSE(host.IsIdle());
    host.SetBusy(false);
    RenderTicks(3000);
    EXPECT_EQ(steps, 0);
    // The step is due only once the 3000 idle ticks are over, so it comes with the next frame.
    RenderFrames(1);
    EXPECT_EQ(steps, 1);
    // The countdown does not start again by itself.
    RenderTicks(10'000);
    EXPECT_EQ(steps, 1);
}

TEST_F(Host, InterruptReachesItsCpuAndLeavesTheRunningOne) {
    Start([&](CBoardHost&) {
        host.AddCpu(kProbeCore, 1'000'000);
        host.AddCpu(kProbeCore, 2'000'000);
    });
    // The hook acts in the very first slice, while CPU 0 runs. The host has to load CPU 1 for each
    // code and then bring CPU 0 back in the middle of its slice.
    Probe::whileRunning = [&] {
        if (Probe::slices.empty()) {
            for (int kind = 0; kind <= 11; ++kind)
                host.RaiseInterrupt(1, static_cast<InterruptKind>(kind), 'D');
        }
    };
    RenderTicks(1000);

    std::string codes;
    for (const auto& [cpu, code] : Probe::interrupts)
        codes += cpu == 1 ? code : '?';
    // Twelve kinds give eight codes, so four of them raise nothing. The D is the data value passed
    // by the caller.
    EXPECT_EQ(codes, "NIFDFFTI");
    Probe::slices.resize(3);
    // 20 microseconds are 20 cycles at 1 MHz and 40 at 2 MHz. The first entry would carry a 1 if
    // the registers of CPU 0 had not been restored.
    EXPECT_THAT(Probe::slices, ElementsAre(std::pair{0, 20}, std::pair{1, 40}, std::pair{0, 20}));
}

// Both programs use the same registers and the same stack address, and need many slices for each step.
TEST_F(Host, TwoZ80sTakeTurnsAndOneInterruptsTheOther) {
    // The DJNZ $ spins 256 times, about 3300 cycles against 60 in a slice, so the CPUs change
    // places some 55 times between two outputs. The wait also lets the receiver enable its
    // interrupts before the first request.
    const std::vector<u8> sender = {
        0x06, 0x03,       // LD B,3
        0x3E, 0x40,       // LD A,40h
        0xED, 0x56, 0xFB, // IM 1; EI         a request that went astray would be taken
        0xC5,             // next: PUSH BC
        0x06, 0x00,       // LD B,0
        0x10, 0xFE,       // DJNZ $
        0xC1,             // POP BC
        0x32, 0x00, 0x80, // LD (8000h),A     interrupts the other CPU
        0xD3, 0x00,       // OUT (0),A
        0x3C,             // INC A
        0x10, 0xF2,       // DJNZ next
        0x76,             // HALT
    };
    const std::vector<u8> receiver = {
        0x18, 0x0A,             // JR start
        0xD3, 0x00,             // routine: OUT (0),A
        0x80,                   // ADD A,B
        0xFB, 0xC9,             // EI; RET
        0x00, 0x00, 0x00,       //
        0x02, 0x00,             // the vector
        0x06, 0x10,             // start: LD B,10h
        0x3E, 0x80,             // LD A,80h
        0xED, 0x5E, 0xFB,       // IM 2; EI
        0xC5, 0xC1, 0x18, 0xFC, // PUSH BC; POP BC, for ever
    };
    constexpr int kVector = 0x0A;

    std::array<std::vector<int>, 2> outputs; // by CPU
    ASSERT_TRUE(Start([&](CBoardHost&) {
        for (const std::vector<u8>& program : {sender, receiver}) {
            const int cpu = host.AddCpuZ80(3'000'000);
            // The memory must exist before the program is copied into it. The region for page 0x80
            // comes after the one for all pages and takes over its writes, and the bus is built
            // once every region and port is known.
            host.AllocateMemory(cpu, 0x10000, 0);
            std::ranges::copy(program, host.GetMemoryMap(cpu).memory.begin());
            host.AddRegion(cpu, {.lastPage = 0xFF});
            host.AddRegion(cpu,
                           {.firstPage = 0x80, .lastPage = 0x80, .writeKind = REGION_HANDLER, .write = [&](int, int) {
                                host.RaiseInterrupt(1, IRQKIND_DATA, kVector);
                            }});
            host.AddPortHandler(cpu, {.write = [&, cpu](int, int value) { outputs[cpu].push_back(value); }});
            host.BuildMemoryBus(cpu);
        }
    }));
    RenderTicks(1000);

    EXPECT_THAT(outputs[0], ElementsAre(0x40, 0x41, 0x42));
    // The routine puts A out before it adds B, so the values start at 0x80 and rise by 0x10. A
    // register lost in a switch would spoil the series.
    EXPECT_THAT(outputs[1], ElementsAre(0x80, 0x90, 0xA0));
}

// A Z80 interrupts the two CPUs of another core in turn, from inside an instruction. Each CPU keeps its registers.
TEST_F(Host, CpusOfDifferentCoresKeepTheirRegisters) {
    const std::vector<u8> program = {
        0x3E, 0x40,       // LD A,40h
        0x32, 0x00, 0x80, // next: LD (8000h),A   interrupts probe CPU 1 or 2 by bit 0 of A
        0xD3, 0x00,       // OUT (0),A
        0x3C,             // INC A
        0x18, 0xF8,       // JR next
    };
    std::vector<int> outputs;
    ASSERT_TRUE(Start([&](CBoardHost&) {
        host.AddCpuZ80(1'000'000);
        host.AddCpu(kProbeCore, 1'000'000);
        host.AddCpu(kProbeCore, 1'000'000);
        host.AllocateMemory(0, 0x10000, 0);
        std::ranges::copy(program, host.GetMemoryMap(0).memory.begin());
        host.AddRegion(0, {.lastPage = 0xFF});
        host.AddRegion(0,
                       {.firstPage = 0x80, .lastPage = 0x80, .writeKind = REGION_HANDLER, .write = [&](int, int value) {
                            // 0x40 is even and goes to CPU 1, which is probe number 0; 0x41 goes
                            // to CPU 2, probe number 1. Hence the i % 2 in the checks.
                            host.RaiseInterrupt(1 + value % 2, IRQKIND_IRQ);
                        }});
        host.AddPortHandler(0, {.write = [&](int, int value) { outputs.push_back(value); }});
        host.BuildMemoryBus(0);
    }));
    // 100 ticks are cut to 44 whole frames, about 998 cycles. A pass of the loop takes 40, which
    // makes some 24 outputs.
    RenderTicks(100);

    ASSERT_GE(outputs.size(), 20U);
    ASSERT_GE(Probe::interrupts.size(), outputs.size()); // the last write may come just before the end
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        EXPECT_EQ(outputs[i], 0x40 + static_cast<int>(i));
        EXPECT_EQ(Probe::interrupts[i], std::pair(static_cast<int>(i % 2), int{'I'})) << "interrupt " << i;
    }
    for (std::size_t i = 0; i < Probe::slices.size(); ++i)
        EXPECT_EQ(Probe::slices[i].first, static_cast<int>(i % 2)) << "slice " << i;
}

TEST_F(Host, PeriodicTimerFiresOnceASliceAtMost) {
    Start([&](CBoardHost&) {
        // At 1 Hz a slice has 0 cycles, but the core is still called, so slices can be counted.
        host.AddCpu(kProbeCore, 1);
        host.AddPeriodicTimer(1666, 0, 0);
        host.AddPeriodicTimer(1, 7, kNoCpu);
    });
    std::vector<std::size_t> slicesBefore;
    // resize fills only the entries it adds, so each interrupt keeps the number of slices that
    // were finished when it was first seen.
    Probe::whileRunning = [&] { slicesBefore.resize(Probe::interrupts.size(), Probe::slices.size()); };
    RenderTicks(4000);

    // 1666 ticks are 833 slices.
    EXPECT_THAT(slicesBefore, ElementsAre(833, 1666));
    EXPECT_THAT(Probe::interrupts, Each(std::pair<int, int>{0, 'I'}));
    // 4000 ticks hold 2000 slices, so the timer of 1 tick fires 2000 times and not 4000.
    EXPECT_EQ(timerEvents, std::vector(2000, 7));
}

TEST_F(Host, OneShotTimerCarriesItsOvershoot) {
    int timer = 0;
    Start([&](CBoardHost&) { timer = host.AddOneShotTimer(3, kNoCpu); });
    // The timer runs out within the 500th slice and is noticed at 1000 ticks, 1 late. That tick is
    // taken off the next wait, so 1001 also ends after 1000.
    host.ArmOneShotTimer(timer, 999);
    RenderTicks(5000);
    EXPECT_THAT(timerEvents, ElementsAre(3));

    host.ArmOneShotTimer(timer, 1001);
    RenderTicks(1000);
    EXPECT_THAT(timerEvents, ElementsAre(3, 3));
}

TEST_F(Host, CounterTimerInterruptsAtEachPassOfTheCompareValue) {
    // The count moves by 20 in a slice and hits none of these values exactly, so a pass has to be
    // found between two counts. 0x0001 and 0xFFFF lie next to the wrap, where that is hardest.
    for (const int compare : {0x0001, 0x8001, 0xFFFF}) {
        int timer = 0;
        Start([&](CBoardHost&) { timer = host.AddCounterTimer(1'000'000, host.AddCpu(kProbeCore, 1)); });
        host.WriteCounterRegister(timer, 11, compare >> 8);
        host.WriteCounterRegister(timer, 12, compare & 0xFF);
        // The list also outlives each Start in this loop.
        Probe::interrupts.clear();
        RenderTicks(7000);
        EXPECT_THAT(Probe::interrupts, IsEmpty());

        host.WriteCounterRegister(timer, 8, 0x08);
        host.WriteCounterRegister(timer, 9, 0x12);
        host.WriteCounterRegister(timer, 10, 0x34);
        RenderTicks(13'000); // from 0x1234 on by 130000
        // The count runs from 4660 to 134660. For 0x8001 it passes 32769 and 98305, and the next
        // pass at 163841 is out of reach.
        EXPECT_EQ(Probe::interrupts.size(), 2U) << compare;
        // The reading is one slice, 20 counts, behind the time rendered.
        EXPECT_EQ(host.ReadCounterRegister(timer, 9) << 8 | host.ReadCounterRegister(timer, 10),
                  (0x1234 + 130'000 - 20) & 0xFFFF);
    }
}

TEST_F(Host, CommLatchHandsOverNibblesAndDefersItsInterrupt) {
    Start([&](CBoardHost&) { host.InitCommLatch(host.AddCpu(kProbeCore, 1), IRQKIND_NMI); });
    host.WriteCommLatchControl(0x05); // hold
    host.WriteCommLatch(0xA5, 0);
    host.WriteCommLatch(0x3C, 1);
    host.WriteCommLatchControl(0x04);
    RenderTicks(1000);
    EXPECT_THAT(Probe::interrupts, IsEmpty());
    // Both bytes are waiting, one bit for each, though the interrupt is held back.
    EXPECT_EQ(host.ReadCommLatch(), 3);

    host.WriteCommLatchControl(0x06); // release
    RenderTicks(1000);
    // The two writes made during the hold give a single interrupt.
    EXPECT_THAT(Probe::interrupts, ElementsAre(std::pair<int, int>{0, 'N'}));

    const auto select = [&](int control, int reads) {
        host.WriteCommLatchControl(control);
        std::vector<int> values(reads);
        std::ranges::generate(values, [&] { return host.ReadCommLatch(); });
        return values;
    };
    EXPECT_THAT(select(0x02, 1), ElementsAre(0xC));
    // Reads move on by themselves from the nibble selected: low then high half of 0xA5. The low
    // half of 0x3C was already taken, and the third read gives 0.
    EXPECT_THAT(select(0x00, 3), ElementsAre(0x5, 0xA, 0));
    // The bit of 0xA5 is gone as both halves were read. That of 0x3C stays, as its high half was
    // not.
    EXPECT_THAT(select(0x04, 1), ElementsAre(2));
}

TEST_F(Host, CommandsWaitForTheStartDelayAndKeepTheirSpacing) {
    Start([&](CBoardHost&) {
        host.AddCpu(kProbeCore, 1);
        host.SetStartDelay(3, true);
        for (const int entry : std::initializer_list<int>{1, CMDQ_NOP, 2, CMDQ_CLEAR_BUSY})
            host.QueueCommand(entry);
    });
    host.SendCommand(CMDQ_STOP); // no command
    host.SendCommand(3);
    std::vector<std::size_t> slicesBefore;
    Probe::whileRunning = [&] { slicesBefore.resize(commands.size(), Probe::slices.size()); };
    RenderTicks(20'000);

    EXPECT_THAT(commands, ElementsAre(1, 2, 3));
    // The delay of 3 is 3000 ticks, or 1500 slices, and each queue entry then takes 851. The NOP
    // and the CLEAR_BUSY use up their turns too, so the commands fall on turns 1, 3 and 5.
    EXPECT_THAT(slicesBefore, ElementsAre(1500 + 851, 1500 + 3 * 851, 1500 + 5 * 851));
    EXPECT_TRUE(host.IsIdle());
}

TEST_F(Host, CodesQueuedByAStopComeBeforeTheNextCommand) {
    Start();
    onStop = [&] {
        host.QueueCommand(7);
        host.QueueCommand(3);
    };
    host.StopSound();
    host.SendCommand(0x21);
    Render(0.1);
    // What the stop queues goes in before the 0x21 that is sent after it.
    EXPECT_THAT(commands, ElementsAre(kStop, 7, 3, 0x21));
}

TEST_F(Host, QueueAndFifoDropWhatDoesNotFit) {
    Start([&](CBoardHost&) { host.SetCommandSpacing(0); });
    // -1 is what an empty FIFO will return.
    host.ResetCommandFifo(-1);
    for (int i = 0; i < 1100; ++i) {
        host.SendCommand(i);
        host.PushCommandFifo(i);
    }
    Render(0.1);

    // Both keep the oldest 1023 entries and drop the later ones. The queue holds whole numbers,
    // the FIFO only bytes.
    ASSERT_EQ(commands.size(), 1023U);
    for (int i = 0; i < 1023; ++i) {
        EXPECT_EQ(commands[i], i);
        EXPECT_EQ(host.PopCommandFifo(), i & 0xFF);
    }
    EXPECT_EQ(host.PopCommandFifo(), -1);
}

TEST_F(Host, ChipsAreNumberedAcrossTheirSlots) {
    struct Chip {
        int channelMask = kAllChannels;
    };
    ChipGroup<Chip>* first = nullptr;
    ChipGroup<Chip>* second = nullptr;
    Start([&](CBoardHost&) {
        first = &host.AddChips<Chip>(2, {CHIP_AY8910, "first", {{3}}});
        second = &host.AddChips<Chip>(1, {CHIP_YM2203, "second", {{3, "FM"}, {3, "SSG"}}});
    });
    EXPECT_EQ(host.GetChipCount(), 3);
    EXPECT_EQ(host.GetChipName(2), "second");
    EXPECT_EQ(host.GetChipGroups(2)[1].name, "SSG");
    // A number past the last chip falls back to chip 0.
    EXPECT_EQ(host.GetChipName(3), "first");

    // Only the bits in 0x7 change, and they become 0x2: -1 turns into ~0x5. Number 1 is the second
    // chip of the first slot.
    host.SetChipChannelMask(1, 0x2, 0x7);
    EXPECT_THAT((std::array{(*first)[0].channelMask, (*first)[1].channelMask, (*second)[0].channelMask}),
                ElementsAre(-1, ~0x5, -1));
}

} // namespace
} // namespace vorna::test
