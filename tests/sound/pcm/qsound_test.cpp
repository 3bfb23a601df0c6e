/*
 * Checks a sample player whose voices each have eight registers, among them the rate at 2, the
 * loop length at 4, the end at 5 and the volume at 6. Write passes every value through the chip's
 * two data latches. The tests then compare pitch, looping, panning and clipping in the rendered
 * frames.
 */
#include "sound/pcm/qsound.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

class QSound : public CChipTest<QSoundChip> {
protected:
    void Fresh(Writes writes) {
        Build([&]() -> auto& { return host.AddQSound(1, 4'000'000, rom); });
        Write(writes);
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes) {
            // Both halves must be latched first, since the write of the register number is what
            // stores them.
            QSOUND_WriteDataHigh(*chip, value >> 8);
            QSOUND_WriteDataLow(*chip, value);
            QSOUND_WriteReg(*chip, reg);
        }
    }
};

TEST_F(QSound, UnitPitchPlaysAByteIn166Clocks) {
    rom = SquareBytes(0x10000, 64, 0x40, 0xC0);
    Fresh({{2, 0x1000}, {5, 0xFFFF}, {0x80, 0x20}, {6, 0x100}});
    EXPECT_NEAR(PitchOf(Hear(0.5)) * 64, 24'096, 5);
}

TEST_F(QSound, LoopsInTheBankThatTheVoiceBeforeItHolds) {
    rom.resize(0x20000);
    rom.insert(rom.end(), {9, 1, 2, 0xFD, 4});
    for (const auto& [end, steps] : {std::pair{4, Samples{0, 1, 2, -3, 2, -3}}, {6, {0, 1, 2, -3, 4, 0, 4, 0}}}) {
        // Voice 0 finds its bank in register 0x78, that of voice 15: bank 2 is 0x20000. With end 4
        // and length 2, it goes back from 4 to 2 and repeats 2, -3. With end 6, it also plays byte
        // 5, which lies beyond the ROM and gives 0.
        Fresh({{0x78, 0x8002}, {2, 0x400}, {4, 2}, {5, end}, {0x80, 0x130}, {6, 64}});
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(steps));
        Write({{6, 0}});
        EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    }
}

TEST_F(QSound, PansAtConstantPower) {
    rom = {64};
    Fresh({{2, 0x1000}, {6, 0x100}});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{256, 0})) << "as for a pan register of 0";
    // From 0x10 to 0x30 the power moves evenly from left to right, and values outside stay at the
    // nearer side. At 0x18 a quarter has moved: 256 * sqrt(0.75) is 221 and 256 * sqrt(0.25) is
    // 128.
    for (const auto& [pan, frame] : {std::pair{0x20, StereoFrame{181, 181}},
                                     {0x18, {221, 128}},
                                     {0x22, {169, 191}},
                                     {0x05, {256, 0}},
                                     {0x45, {0, 256}}}) {
        Write({{0x80, pan}});
        EXPECT_EQ(FrameAfter(0.001), frame) << "pan " << pan;
    }
}

TEST_F(QSound, OnlyTheSumIsClipped) {
    rom = {64, 0xC0};
    Fresh({{0x02, 0x1000}, {0x06, 30'000}, {0x0A, 0x1000}, {0x0E, 20'000}});
    EXPECT_EQ(FrameAfter(0.001).left, 32767);
    // The third voice plays 0xC0, or -64: 30,000 + 20,000 - 25,000 is 25,000. Clipping after two
    // voices would leave 7,767.
    Write({{0x12, 0x1000}, {0x15, 1}, {0x16, 25'000}});
    EXPECT_EQ(FrameAfter(0.001).left, 25'000);
    Mute(1);
    EXPECT_EQ(FrameAfter(0.001).left, 5000);
}

} // namespace
} // namespace vorna::test
