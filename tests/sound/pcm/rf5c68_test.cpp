/*
 * Checks a player that takes its waves from RAM, which the tests fill through a banked window.
 * Play builds the chip, loads a wave and starts channel 5 on it; the tests then look at pitch,
 * looping and the control register. A byte has its sign in the top bit, set for positive, so 0xE4
 * is 100 and 0x64 is -100, while 0xFF is the end mark.
 */
#include "sound/pcm/rf5c68.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class Rf5c68 : public CChipTest<RF5C68Chip> {
protected:
    // Channel 5 plays the wave from 0x3100, its first sample as it is and its second twice as loud.
    void Play(const Bytes& wave, int frequency, int loop = 0) {
        Build([&]() -> auto& { return host.AddRF5C68(1, 8'000'000); });
        // Bank 3 puts offset 0x100 of the window at 0x3100. It must be chosen before the RAM is
        // written.
        Write({{7, 0x03}});
        for (int i = 0; i < std::ssize(wave); ++i)
            RF5C68_WriteRam(*chip, 0xE100 + i, wave[i]);
        // Bit 6 of register 7 makes its low bits pick a channel instead of a bank, so registers 0
        // to 6 now belong to channel 5.
        Write({{7, 0xC5}, {0, 32}, {1, 0x21}, {2, frequency}, {3, frequency >> 8}, {4, loop}, {5, 0x31}, {6, 0x31}});
        // A clear bit plays its channel: 0xDF clears bit 5.
        Write({{8, 0xDF}});
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes)
            RF5C68_WriteReg(*chip, reg, value);
    }
};

TEST_F(Rf5c68, LoopsAtTheMarkAtItsFrequency) {
    Bytes wave = SquareBytes(64, 64, 0xE4, 0x64);
    wave.push_back(0xFF);
    for (const int frequency : {0x400, 0x800, 0x2000}) {
        Play(wave, frequency);
        const auto frames = Render(0.5);
        EXPECT_NEAR(PitchOf(Right(frames)) * 64, 8e6 / 308 * frequency / 0x800, 20) << "frequency " << frequency;
        EXPECT_EQ(PeakOf(Right(frames)), 100);
        EXPECT_EQ(PeakOf(Left(frames)), 200);
    }
}

TEST_F(Rf5c68, LoopOntoTheMarkEndsTheSound) {
    Play({0x82, 0x02, 0xFF}, 0x40, 2);
    // At a thirty-second of a byte per step, the output slides from 2 to -2 through the values
    // between.
    EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(0, 1, 0, -1, -2, 0));
    Write({{6, 0x31}, {8, 0xDF}});
    EXPECT_EQ(PeakOf(Hear(0.01)), 0) << "an unchanged bit does not restart it";
    Write({{8, 0xFF}, {8, 0xDF}});
    EXPECT_EQ(PeakOf(Hear(0.01)), 2);
}

TEST_F(Rf5c68, ControlEnablesTheSoundAndBanksTheRam) {
    Play({0x90, 0xFF}, 0x800);
    EXPECT_EQ(RF5C68_ReadRam(*chip, 0x100), 0x90);
    // Bit 7 is clear, so the sound is off. Bit 6 is clear too, so this picks bank 4, where nothing
    // was written.
    Write({{7, 0x04}});
    EXPECT_EQ(RF5C68_ReadRam(*chip, 0x100), 0);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    Write({{7, 0x80}});
    EXPECT_EQ(PeakOf(Hear(0.01)), 16);
    Mute(5);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

} // namespace
} // namespace vorna::test
