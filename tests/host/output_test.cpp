// From a stream to the output: mixer, output stage and WAV log.

#include "support/host_rig.h"
#include "support/message_log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Output : public testing::Test, public CHostRig {
protected:
    // One stream whose samples, counted from 0, are what `wave` says.
    MixerStream& StartStream(StreamFormat format, std::function<int(int)> wave) {
        // The render callback copies this pointer, so the stream has to be added before the
        // callback is made.
        MixerStream* stream = nullptr;
        Start([&](CBoardHost&) {
            ChipSlot& slot = host.AddChips<int>(1, {});
            stream = &host.AddStream(slot, format, "test");
            slot.render = [=, next = 0](int frames) mutable {
                // The value of a StreamFormat is its number of samples in a frame. Each call fills
                // the buffer from its start, while `next` counts on.
                for (int i = 0; i < frames * format; ++i)
                    stream->buffer[i] = wave(next++);
            };
        });
        return *stream;
    }

    // In a stereo stream the odd sample comes out on the left and the even one on the right.
    MixerStream& StartConstant(int even, int odd) {
        return StartStream(STREAM_STEREO, [=](int i) { return i % 2 ? odd : even; });
    }

    MixerStream& StartSine(double hertz) {
        return StartStream(STREAM_MONO,
                           [=](int i) { return 10'000 * std::sin(i * 2 * std::numbers::pi * hertz / 44'100); });
    }

    // The last frame of a block is taken, when a level set beforehand has had time to act.
    std::pair<int, int> LeftAndRight() {
        const StereoFrame frame = RenderFrames(kBlock).back();
        return {frame.left, frame.right};
    }
};

TEST_F(Output, PanModesShareAStreamOut) {
    // The left gets 2560 and the right 1280 before panning. Linear pan weighs them by pan / 256
    // and (256 - pan) / 256: 255 gives 2550 and 5. The square root at 128 gives 0.707 of each, the
    // fold 5/8 of the sum on both sides, and the gain of 100 makes 2560 * 100 / 256 = 1000.
    const struct {
        PanMode mode;
        int pan, left, right;
    } cases[] = {
        {PAN_NONE, 0, 2560, 1280},         {PAN_LINEAR, 0, 0, 1280},        {PAN_LINEAR, 255, 2550, 5},
        {PAN_SQUARE_ROOT, 128, 1810, 905}, {PAN_SQUARE_ROOT, 256, 2560, 0}, {PAN_MONO_FOLD, 0, 2400, 2400},
        {PAN_GAINS, 0, 1000, 1020},
    };
    for (const auto& c : cases) {
        MixerStream& stream = StartConstant(1280, 2560);
        stream.panMode = c.mode;
        stream.pan = c.pan;
        stream.gainLeft = 100;
        EXPECT_EQ(LeftAndRight(), std::pair(c.left, c.right)) << "mode " << c.mode << " pan " << c.pan;
    }
}

TEST_F(Output, VolumesMultiplyAndClipWithoutWrapping) {
    MixerStream& stream = StartConstant(-32768, 1000);
    EXPECT_EQ(LeftAndRight(), std::pair(1000, -32767));

    // With 256 as unity the factors are 4, 2, 1/2 and 1/4, whose product is 1, so nothing may
    // change.
    stream.volume = 1024;
    stream.gain = 512;
    host.SetStreamMixVolume(0, 128);
    host.SetMasterVolume(64);
    EXPECT_EQ(LeftAndRight(), std::pair(1000, -32767));

    // The gain of 512 still holds, so the signal is now amplified about 3750 times. It must stop
    // at 32767 on either side and keep its sign.
    stream.volume = 30'000;
    host.SetStreamMixVolume(0, 512);
    host.SetMasterVolume(8 * kUnity);
    EXPECT_EQ(LeftAndRight(), std::pair(32767, -32767));

    host.SetStreamMute(0, true);
    EXPECT_EQ(LeftAndRight(), std::pair(0, 0));
}

TEST_F(Output, MonoLevelDependsOnTheMeter) {
    StartConstant(500, 1500);
    settings.Monaural = 1;
    // Of the sum of 2000, 9/16 is heard with the meter on and 5/8 with it off.
    EXPECT_EQ(LeftAndRight(), std::pair(1125, 1125));
    settings.LevelMeter = 0;
    EXPECT_EQ(LeftAndRight(), std::pair(1250, 1250));
}

TEST_F(Output, LowPassDampsTheTrebleUntilItIsSwitchedOff) {
    MixerStream& stream = StartSine(10'000);
    const Samples plain = Left(Render(0.1));
    host.SetStreamLowPass(stream, 8000);
    // A filter that adds 92/256 of the input to 163/256 of its last output passes 0.325 of a 10
    // kHz tone at this rate, which is the -9.75 dB below.
    EXPECT_EQ(std::pair(stream.filterOdd.coefIn, stream.filterOdd.coefPrev), std::pair(92, 163));
    EXPECT_NEAR(DecibelsOver(Left(Render(0.1)), plain), -9.75, 0.1);
    host.SetFilterEnable(false);
    EXPECT_NEAR(DecibelsOver(Left(Render(0.1)), plain), 0, 0.01);
}

TEST_F(Output, FadeFallsEvenlyAndEndsInAStop) {
    StartConstant(10'000, 10'000);
    host.StartFade(2 * kTicksPerSecond);
    EXPECT_NEAR(Render(1).back().left, 5000, 50);
    EXPECT_THAT(commands, IsEmpty());
    // 2.1 seconds have passed, so the fade is over, and it sends the stop itself.
    EXPECT_EQ(Render(1.1).back().left, 0);
    EXPECT_THAT(commands, ElementsAre(kStop));

    // A new fade starts from the full level, not from the silence in which the last one ended.
    host.StartFade(1000 * kTicksPerSecond);
    EXPECT_NEAR(LeftAndRight().first, 10'000, 50);
}

TEST_F(Output, AutoLevelSettlesBetweenItsThresholds) {
    // Levels above 28672 are lowered to it and levels below 24576 raised to it; 26000 lies between
    // and stays. 1000 reaches only 3000, as the gain goes no higher than 3.
    for (const auto& [in, out] : {std::pair{32'000, 28'672}, {26'000, 26'000}, {16'000, 24'576}, {1000, 3000}}) {
        StartConstant(in, 0);
        host.SetAutoLevel(true);
        const std::vector<StereoFrame> output = Render(6);
        EXPECT_EQ(output[44'100 / 3].right > in, false) << "no gain before a third of a second";
        // The even sample carries the signal, hence the right side. The tolerance is one step of
        // 1/256 in the gain.
        EXPECT_NEAR(output.back().right, out, in / 256 + 1);
    }
}

TEST_F(Output, LevelMeterLagsByTheRing) {
    StartConstant(-300, 200);
    for (int block = 1; block <= 14; ++block) {
        RenderFrames(kBlock);
        // A block's level is read 13 blocks after it was rendered. The peaks are without sign, the
        // right one in the upper half and the left one in the lower.
        EXPECT_EQ(host.ReadLevel(), block < 14 ? 0U : 300U << 16 | 200U);
    }

    // Turning the meter off discards the levels that were waiting, so the old peaks do not come
    // back.
    settings.LevelMeter = 0;
    RenderFrames(kBlock);
    settings.LevelMeter = 1;
    RenderFrames(kBlock);
    EXPECT_EQ(host.ReadLevel(), 0U);
}

// What Python's reader makes of a file: channels, sample bytes, rate, frames, and whether it could read them all.
std::string DescribeWav(const std::filesystem::path& file) {
    const std::string report = file.string() + ".txt";
    const std::string command = "python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); n = w.getnframes(); "
                                "print(*w.getparams()[:4], len(w.readframes(n)) == 4 * n, end=\"\")' " +
                                file.string() + " > " + report;
    return std::system(command.c_str()) == 0 ? ReadFile(report) : "refused";
}

TEST_F(Output, EachCommandIsLoggedToItsOwnWavFile) {
    const CTempFolder folder;
    settings.WavDir = folder.Path();
    StartSine(440);
    host.SendCommand(1);
    // A command opens a file only while logging is on.
    EXPECT_FALSE(host.IsWavLogOpen());

    host.SetWavLogging(true);
    host.SendCommand(10);
    const std::vector<StereoFrame> heard = Render(1);
    host.SendCommand(0x123);
    Render(0.5);
    // The stop ends the file, so the half second after it is not in the 22050 frames.
    host.StopSound();
    Render(0.5);

    EXPECT_NEAR(PitchOf(Left(heard)), 440, 0.01);
    EXPECT_EQ(DescribeWav(folder / "test_0a.wav"), "2 2 44100 44100 True");
    EXPECT_EQ(DescribeWav(folder / "test_123.wav"), "2 2 44100 22050 True");
    // After the 44 bytes of header come the very frames that were heard, 44100 of 4 bytes each.
    EXPECT_TRUE(ReadFile(folder / "test_0a.wav").substr(44) ==
                std::string_view(reinterpret_cast<const char*>(heard.data()), 176'400));
    EXPECT_THAT(messages, IsEmpty());
}

TEST(WavLog, EveryFailureGivesOneLine) {
    const CTempFolder folder;
    // The log takes 10000 frames at most. Each case writes twice and closes, and whatever fails
    // first has to silence the later errors.
    const struct {
        std::string path;
        int frames;
        const char* line;
    } cases[] = {
        {folder / "missing/a.wav", 10, "WAVfile open error."},
        {"/dev/full", 10, "WAV file write error."}, // shows only when the buffer is flushed
        {"/dev/full", 5000, "WAV file write error."},
        {folder / "long.wav", 7000, "WAV file write error."},
    };
    for (const auto& c : cases) {
        MessageLog log;
        CWavLog wav(log, 10'000);
        wav.Open(c.path, 22'050);
        for (int i = 0; i < 2; ++i)
            wav.Write(std::vector<StereoFrame>(c.frames));
        wav.Close();
        EXPECT_THAT(log.lines, ElementsAre(c.line)) << c.path;
    }
    // Of the 14000 frames offered the first 10000 are kept, and the header agrees with them.
    EXPECT_EQ(DescribeWav(folder / "long.wav"), "2 2 22050 10000 True");
}

} // namespace
} // namespace vorna::test
