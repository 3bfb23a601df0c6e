/*
 * Checks the timers, the status flags with their interrupts, and the ADPCM channel, mostly by
 * polling the status register. MicrosecondsUntil moves the timers alone and FramesOfAdpcm renders
 * single frames, which makes their counts exact, while Render runs the whole host and gathers chip
 * events. Flags stay set until they are cleared, so the order of writes, renders and status reads
 * matters.
 */
#include "opl_rig.h"

#include <algorithm>

namespace vorna::test {
namespace {

class Opl : public testing::Test, public COplRig {
protected:
    // In slices of one microsecond.
    int MicrosecondsUntil(int statusBit) {
        // The limit makes a flag that never comes fail the test instead of hanging it.
        int time = 0;
        for (; !(chip->ReadStatus() & statusBit) && time < 200'000; ++time)
            chip->AdvanceTimers(1);
        return time;
    }

    // The sample is the first 63 bytes, at a quarter of the chip's rate and full volume.
    void StartAdpcm(std::vector<u8> bytes, int control = 0xA0) {
        rom = std::move(bytes);
        Start([&](CBoardHost&) { chip = &host.AddY8950(1, kOplClock, 1, rom)[0]; });
        Write({{4, 0}, {11, 1}, {17, 0x40}, {18, 0xFF}, {7, control}});
    }

    int FramesOfAdpcm() {
        int frames = 0;
        for (; (chip->ReadStatus() & 1) && frames < 5000; ++frames)
            chip->Update(1);
        return frames;
    }

    std::vector<u8> rom;
};

TEST_F(Opl, TimersCountInStepsOf80And320Microseconds) {
    Fresh({{2, 156}, {4, 0x01}});
    // A count of 156 leaves 256 - 156 = 100 steps of 80 microseconds; the 206 below leaves 50, or
    // 4000.
    EXPECT_NEAR(MicrosecondsUntil(0x40), 8000, 2);
    Write({{4, 0x80}, {2, 206}}); // while it runs
    EXPECT_NEAR(MicrosecondsUntil(0x40), 4000, 2);

    Fresh({{4, 0x02}}, 3'000'000);
    // Register 3 is not written, so the timer takes all 256 steps. The slower clock stretches them
    // to about 97745 microseconds.
    EXPECT_NEAR(MicrosecondsUntil(0x20), 256 * 320.0 * kOplClock / 3'000'000, 2);
}

TEST_F(Opl, FlagsInterruptOnceUnlessMasked) {
    Start([&](CBoardHost&) { chip = &host.AddYM3526(2, kOplClock, 0)[1]; });
    // 0x23 starts both timers and masks the second. Its flag 0x20 still shows in the status but
    // causes no interrupt.
    Write({{2, 0xF0}, {3, 0xF0}, {4, 0x23}});
    Render(0.02);
    EXPECT_EQ(chip->ReadStatus(), 0xE0);
    // The first timer overflows every 16 * 80 = 1280 microseconds, many times in this render, yet
    // a flag that is already set sends no further event.
    ASSERT_EQ(chipEvents.size(), 1U);
    EXPECT_EQ(std::pair(chipEvents[0].code, chipEvents[0].chip), std::pair(CHIP_EVENT_FM_IRQ, 1));

    // 0xE0 takes away only the interrupt bit, 0x80 the flags as well. Neither replaces the 0x23
    // that is read back, so the timers go on and a second event follows.
    Write({{4, 0xE0}});
    EXPECT_EQ(chip->ReadStatus(), 0x60);
    Write({{4, 0x80}});
    EXPECT_EQ(chip->ReadStatus(), 0);
    EXPECT_EQ(chip->ReadData(), 0x23);
    Render(0.02);
    EXPECT_EQ(chipEvents.size(), 2U);

    Write({{4, 0x63}});
    EXPECT_EQ(chip->ReadStatus(), 0);
    Render(0.02);
    EXPECT_EQ(chip->ReadStatus(), 0x60);
    EXPECT_EQ(chipEvents.size(), 2U);
}

TEST_F(Opl, AdpcmDecodesTheHighNibbleFirst) {
    StartAdpcm({0x77, 0x0F, 0x48});
    // Half of the full volume, hence the halves in the expected values.
    Write({{18, 0x80}});
    Samples values = Listen(0.001);
    // A value lasts for several frames, so repeats are dropped. With step 127 the first nibble 7
    // adds 15 * 127 / 8 = 238, and with 303 the second adds 568, which makes 806. The byte 0x0F
    // shows the order: a small rise comes before the large fall.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    // The step size goes 127, 303, 724, 644, 1539, 1851.
    EXPECT_EQ(values, (Samples{0, 238 / 2, 806 / 2, 896 / 2, -312 / 2, 1420 / 2, 1189 / 2, 0}));
}

TEST_F(Opl, AdpcmEndsAtItsStopAddressOrWithItsMemory) {
    // A byte is two nibbles, played at a quarter of the chip's rate, which makes about 7.1 frames.
    constexpr double kFramesPerByte = 2 * 44'100 / (kOplClock / 72.0 / 4);
    StartAdpcm(std::vector<u8>(200, 0x08));
    EXPECT_NEAR(FramesOfAdpcm(), 63.5 * kFramesPerByte, 2);
    EXPECT_EQ(chip->ReadStatus(), 0x90);
    ASSERT_EQ(chipEvents.size(), 1U);
    EXPECT_EQ(chipEvents[0].chip, 1);

    // Start address 1 skips 32 of the 63 bytes, and a step of 0xFFFF is nearly four times the
    // former 0x4000. Bit 0x10 in register 4 masks the interrupt but not the flag.
    Write({{4, 0x10}, {9, 1}, {16, 0xFF}, {17, 0xFF}, {7, 0xA0}});
    EXPECT_NEAR(FramesOfAdpcm(), 31.5 * kFramesPerByte / 4, 2);
    EXPECT_EQ(chip->ReadStatus(), 0x10) << "masked";

    // 0xB0 asks for repetition, but the memory ends before the stop address, and the sound ends
    // with it.
    StartAdpcm(std::vector<u8>(20, 0x08), 0xB0);
    EXPECT_NEAR(FramesOfAdpcm(), 20.5 * kFramesPerByte, 2);
}

TEST_F(Opl, AdpcmRepeatsUntilItIsResetAndCanBeMuted) {
    StartAdpcm(std::vector<u8>(64, 0x7F), 0xB0);
    // 5000 is the limit of the count, so the channel was still busy.
    EXPECT_EQ(FramesOfAdpcm(), 5000);
    host.SetChipChannelMask(0, 0, 1 << 9);
    EXPECT_EQ(PeakOf(Listen(0.01)), 0);
    host.SetChipChannelMask(0, 1 << 9, 0x3FF);
    EXPECT_GT(PeakOf(Listen(0.01)), 10'000);
    Write({{7, 0x01}});
    EXPECT_EQ(PeakOf(Listen(0.01)), 0);
    EXPECT_EQ(chip->ReadStatus(), 0);
}

} // namespace
} // namespace vorna::test
