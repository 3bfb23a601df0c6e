/*
 * Plays known waveforms through the SCC, K005289 and WSG sound chips and measures the pitch, peak
 * and loudness of what comes out. A test starts a host whose set-up callback creates one chip,
 * then writes its registers, renders a stretch of sound and compares the numbers. The chip pointer
 * is good only once Start has run that callback. Registers and wave positions carry over from one
 * render to the next, and several tests depend on that.
 */
#include "sound/wavetable/k005289.h"
#include "sound/wavetable/scc.h"
#include "sound/wavetable/wsg.h"
#include "support/host_rig.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

using Writes = std::initializer_list<std::pair<int, int>>;

// Memory that holds nothing but one square wave.
std::vector<u8> SquareAt(int address, int steps, u8 low, u8 high, u8 centre) {
    // Everything before the wave is at the centre level, so a chip that picks another waveform
    // there gives silence. The data ends right after the wave: with address 64 and 32 steps it is
    // 96 bytes long, and a waveform that starts at 96 is out of reach.
    std::vector<u8> waves(address, centre);
    waves.insert(waves.end(), steps / 2, low);
    waves.insert(waves.end(), steps / 2, high);
    return waves;
}

class Scc : public testing::Test, public CHostRig {
protected:
    Scc() {
        Start([&](CBoardHost&) { chip = &host.AddSCC(1, 1'789'772, true)[0]; });
    }

    // The waveform at `address` becomes a ramp from -128 to 120.
    Samples Play(decltype(SCC_Write) write, int address, Writes writes, double seconds = 0.3) {
        // A test may call Play several times on its one chip, so each call clears what the last
        // one wrote.
        SCC_Reset(*chip);
        for (int i = 0; i < 32; ++i)
            write(*chip, address + i, 8 * i - 128);
        for (const auto& [reg, value] : writes)
            write(*chip, reg, value);
        return Left(Render(seconds));
    }

    SccChip* chip = nullptr;
};

TEST_F(Scc, ToneIsTheClockOverSixteenPeriodsAndVolumeIsLinear) {
    // The period 0xFE is 254, and 1789772 / (16 * 254) is 440.4 Hz. Volume 15 scales the lowest
    // step of the ramp, -128, by 2 * 15.
    const Samples tone = Play(SCC_Write, 0, {{0x80, 0xFE}, {0x8A, 0x0F}, {0x8F, 1}});
    EXPECT_NEAR(PitchOf(tone), 440.4, 0.3);
    EXPECT_EQ(PeakOf(tone), 128 * 30);

    // Channel 2 through mirrors: 0x94, 0x95, 0x9C and 0x19F act as 0x84, 0x85, 0x8C and 0x8F. The
    // period 0x3F8 is 1016, for 110.1 Hz, and only the low four bits of 0x15 count as the volume,
    // 5.
    const Samples mirrored = Play(SCC_Write, 0x40, {{0x94, 0xF8}, {0x95, 3}, {0x9C, 0x15}, {0x19F, 4}});
    EXPECT_NEAR(PitchOf(mirrored), 110.1, 0.3);
    EXPECT_EQ(PeakOf(mirrored), 128 * 10);

    // The last argument selects the bits to change and the middle one gives their values, so this
    // clears bit 2 and mutes channel 2.
    host.SetChipChannelMask(0, 0, 4);
    EXPECT_EQ(PeakOf(Left(Render(0.1))), 0);
}

TEST_F(Scc, OnlyThePlusLayoutGivesTheLastChannelItsOwnWaveform) {
    EXPECT_NEAR(PitchOf(Play(SCC_Write, 0x60, {{0x88, 0xFE}, {0x8E, 15}, {0x8F, 0x10}})), 440.4, 0.3);
    EXPECT_EQ(std::pair(SCC_Read(*chip, 0x7F), SCC_Read(*chip, 0x88)), std::pair(120, 0xFF));

    // Silent, because here the last channel plays from 0x80, where nothing has been written since
    // the reset.
    EXPECT_EQ(PeakOf(Play(SCCPLUS_Write, 0x60, {{0xA8, 0xFE}, {0xAE, 15}, {0xAF, 0x10}})), 0);
    EXPECT_NEAR(PitchOf(Play(SCCPLUS_Write, 0x80, {{0xA8, 0xFE}, {0xAE, 15}, {0xBF, 0x10}})), 440.4, 0.3);
    EXPECT_EQ(std::pair(SCCPLUS_Read(*chip, 0x9F), SCCPLUS_Read(*chip, 0xA8)), std::pair(120, 0xFF));
}

TEST_F(Scc, OnlyARisingKeyRestartsTheWaveform) {
    const auto levelAfterKeys = [&](int keys) {
        SCC_Write(*chip, 0x8F, keys);
        return Left(Render(0.01)).back();
    };
    // The period 0xF00 makes each of the 32 steps last 1920 clocks, about 1.07 ms, so 0.0102 s
    // ends in the middle of the tenth step, well away from the first.
    const int level = Play(SCC_Write, 0, {{0x81, 0x0F}, {0x8A, 1}, {0x8F, 1}}, 0.0102).back();
    SCC_Write(*chip, 0x81, 0); // the channel stands still
    // Key 0 stays down in 3, goes up in 2 and comes down again in the last 3. Only that takes the
    // wave back to its first step, which is -128 * 2 at volume 1.
    EXPECT_EQ(levelAfterKeys(3), level);
    EXPECT_EQ(levelAfterKeys(2), 0);
    EXPECT_EQ(levelAfterKeys(3), -256);
}

TEST(K005289, EachVoicePlaysFromItsHalfOfTheProm) {
    // The half of voice 1 begins at byte 256, and waveform 3 lies 96 bytes into it. The PROM ends
    // at 384, where waveform 4 would begin.
    const std::vector<u8> prom = SquareAt(256 + 3 * 32, 32, 0xF0, 0xFF, 8);
    CHostRig rig;
    K005289Chip* chip = nullptr;
    rig.Start([&](CBoardHost& host) { chip = &host.AddK005289(1, 7'159'090, prom)[0]; });
    const auto play = [&](int voice, int control, int period) {
        // Silences the other voice, which may still be playing from the call before.
        K005289_SetControl(*chip, !voice, 0);
        K005289_SetControl(*chip, voice, control);
        K005289_SetPitch(*chip, voice, period);
        return Left(rig.Render(0.3));
    };

    const Samples loudest = play(1, 0x6F, 254);
    EXPECT_NEAR(PitchOf(loudest), 440.4 * 1.002, 0.3);
    EXPECT_EQ(PeakOf(loudest), 16320);
    for (int volume = 1; volume < 15; ++volume)
        EXPECT_NEAR(DecibelsOver(play(1, 0x60 | volume, 254), loudest), volume - 15, 0.2);
    EXPECT_EQ(PeakOf(play(1, 0x60, 254)), 0);
    EXPECT_EQ(PeakOf(play(0, 0x6F, 254)), 0);
    EXPECT_EQ(PeakOf(play(1, 0x8F, 254)), 0) << "beyond the PROM";
    // A voice that stands still may hold a constant level, which RmsOf leaves out and PeakOf would
    // count.
    EXPECT_EQ(RmsOf(play(1, 0x6F, 0)), 0);

    rig.host.SetChipChannelMask(0, 0, 2);
    EXPECT_EQ(PeakOf(play(1, 0x6F, 254)), 0);
}

// Each layout plays waveform 2 on the last voice, with the frequency 0x12C5F and a clock of 12000 Hz.
class Wsg : public testing::Test, public CHostRig {
protected:
    template <typename Chip>
    Chip& Add(ChipGroup<Chip>& (CBoardHost::*creator)(int, int, SampleRom), void (*write)(Chip&, int, int),
              Writes writes) {
        Chip* chip = nullptr;
        Start([&](CBoardHost&) { chip = &(host.*creator)(1, 12'000, waves)[0]; });
        // A voice has eight registers, so those of the last of eight voices begin at 56.
        for (const auto& [reg, value] : writes)
            write(*chip, 56 + reg, value);
        EXPECT_EQ(PeakOf(Left(Render(0.01))), 0) << "before it is enabled";
        return *chip;
    }

    std::vector<u8> waves = SquareAt(2 * 32, 32, 0xF0, 0xFF, 8);
};

TEST_F(Wsg, PlainLayout) {
    // The write to 56 + 64 must not wrap round to the volume at 56, or the peak of 15 * 256 would
    // be lost.
    WsgChip& chip = Add(&CBoardHost::AddWSG, WSG_Write, {{0, 0xFF}, {1, 0x21}, {2, 0x2C}, {3, 0x5F}, {64, 0}});
    WSG_SetEnable(chip, true);
    const Samples tone = Left(Render(0.3));
    EXPECT_NEAR(PitchOf(tone), 880, 0.3);
    EXPECT_EQ(PeakOf(tone), 3840);

    // The upper four bits now choose waveform 3, which would begin at byte 96, the end of the
    // data.
    WSG_Write(chip, 57, 0x31);
    EXPECT_EQ(PeakOf(Left(Render(0.01))), 0) << "beyond the PROM";
    for (const auto& [reg, value] : Writes{{57, 0x20}, {58, 0}, {59, 0}})
        WSG_Write(chip, reg, value);
    EXPECT_EQ(PeakOf(Left(Render(0.01))), 0) << "frequency 0";
}

TEST_F(Wsg, HighLayoutIsAnOctaveUpAndRunsOnWhileMuted) {
    const auto play = [&](int firstMask) {
        // Each call starts over with a new chip. The two tones can match to the sample only if
        // voice 7 has moved on just as far while it was muted.
        WSGHI_SetEnable(Add(&CBoardHost::AddWSGHI, WSGHI_Write, {{3, 5}, {4, 0x5F}, {5, 0x2C}, {6, 0x21}}), true);
        host.SetChipChannelMask(0, firstMask, 0xFF);
        EXPECT_EQ(PeakOf(Left(Render(0.0123))), firstMask & 0x80 ? 1280 : 0);
        host.SetChipChannelMask(0, 0xFF, 0xFF);
        return Left(Render(0.3));
    };
    const Samples tone = play(0x80);
    EXPECT_NEAR(PitchOf(tone), 1760, 0.5);
    EXPECT_EQ(play(0x7F), tone);
}

TEST_F(Wsg, StereoLayoutHasTwoVolumesAndFollowsItsWaveRam) {
    waves = SquareAt(2 * 16, 16, 0x00, 0xFF, 0x80);
    STEREOWSG_SetEnable(
        Add(&CBoardHost::AddStereoWSG, STEREOWSG_Write, {{0, 15}, {1, 0x21}, {2, 0x2C}, {3, 0x5F}, {4, 3}}), true);
    const auto frames = Render(0.3);
    EXPECT_NEAR(PitchOf(Left(frames)), 880, 0.3);
    EXPECT_EQ(std::pair(PeakOf(Right(frames)), PeakOf(Left(frames))), std::pair(3840, 768));

    // The chip sees this change because it plays from `waves` itself. A byte of 0x81 is 1 above
    // the centre, which gives 1 * 2 * 15.
    std::ranges::fill(waves, 0x81);
    EXPECT_EQ(PeakOf(Right(Render(0.01))), 30);
}

} // namespace
} // namespace vorna::test
