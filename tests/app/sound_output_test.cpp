/*
 * Runs the sound output on a device that writes to a file, and compares what was rendered with
 * what was played. Open creates the output and opens the device; PlayTone starts a board that
 * sounds a steady tone and attaches its host. Rendering goes on in another thread, which reports
 * its frames through a callback, so the tests wait for counts and file sizes to grow. The output
 * has to go before the host it renders from is shut down.
 */
#include "app/sound_output.h"

#include "app/player_rig.h"
#include "platform/io_ports.h"
#include "sound/opl/sb_port.h"
#include "support/host_rig.h"

namespace vorna::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(FillPacer, CarriesOverAtMostHalfAnInterval) {
    const CFillPacer::Clock::time_point start;
    CFillPacer pacer(16ms, start);
    std::vector<int> fills;
    // A fill is due at 16. The one at 18 is 2 late, which is carried over, so the next is due at
    // 32. The one at 132 is 84 late, but only 8 are carried over: the next is due at 132 + 16 - 8
    // = 140, then at 156.
    for (const int ms : {15, 18, 31, 32, 132, 136, 139, 140, 155, 156}) {
        if (pacer.IsDue(start + ms * 1ms))
            fills.push_back(ms);
    }
    EXPECT_THAT(fills, testing::ElementsAre(18, 32, 132, 140, 156));
}

// The device is SDL's disk driver, which writes what it would play to a file.
class SoundOutput : public testing::Test {
protected:
    SoundOutput() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", device.c_str());
    }
    ~SoundOutput() override {
        // The output goes first, while the ports and the driver it may still be using are there.
        output.reset();
        SetIoPorts(nullptr);
        // Later tests in the same process get the silent driver back.
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    bool Open() {
        output.emplace(driver.settings, lock, [this](int frames) { played += frames; });
        return output->Open(driver);
    }

    void PlayTone() {
        ASSERT_TRUE(driver.host.Start(1, driver.settings, "tone"));
        // The command is sent before the host is attached, so the first frames rendered already
        // carry the tone.
        driver.host.SendCommand(1);
        output->Attach(driver.host);
    }

    static std::vector<StereoFrame> FramesIn(const fs::path& path, std::size_t headerBytes = 0) {
        const std::string bytes = ReadFile(path).substr(headerBytes);
        std::vector<StereoFrame> frames(bytes.size() / sizeof(StereoFrame));
        // Copies whole frames only. A device file that is still growing may end in the middle of
        // one.
        std::ranges::copy_n(bytes.begin(), std::span(frames).size_bytes(), reinterpret_cast<char*>(frames.data()));
        return frames;
    }

    CTempFolder folder;
    const fs::path device = folder / "device.raw";
    CCommandLog commands;
    CHostDriver driver{
        [this](CBoardHost& host, int) { return std::make_unique<CToneBoard>(host, commands, CToneBoard::Options()); }};
    std::recursive_mutex lock;
    // Atomic because the callback adds to it while the test reads it.
    std::atomic<int> played = 0;
    // Declared last and so destroyed first, before the lock, the counter and the settings it was
    // given.
    std::optional<CSoundOutput> output;
};

TEST_F(SoundOutput, DevicePlaysEveryRenderedFrameOnceAndThenSilence) {
    driver.settings.WavDir = folder.Path();
    driver.settings.WaveBufBlock = 5;
    // A name that isn't found must not keep the output from opening, nor lead to a message.
    driver.settings.DeviceName = "a device that is not there";
    driver.host.SetWavLogging(true);
    ASSERT_TRUE(Open());
    PlayTone();
    ASSERT_TRUE(Eventually([&] { return played > 15'000; }));
    output->Detach();
    const auto bytesAtDetach = fs::file_size(device);
    // 50,000 bytes are 12,500 frames, so the device goes on playing after the host has left.
    ASSERT_TRUE(Eventually([&] { return fs::file_size(device) > bytesAtDetach + 50'000; }));
    output.reset();
    driver.host.Shutdown();

    // The log has a header of 44 bytes before its first frame. It is read after the shutdown, when
    // it is complete.
    std::vector<StereoFrame> rendered = FramesIn(folder / "tone_01.wav", 44);
    EXPECT_EQ(std::ssize(rendered), played);
    EXPECT_NEAR(PitchOf(Left(rendered)), CToneBoard::kPitch, 1);

    // On a busy machine the ring may run dry, which adds silence and loses nothing.
    std::vector<StereoFrame> heard = FramesIn(device);
    // Silent frames are taken out of both recordings, as the device adds some of its own. What is
    // left has to be equal frame by frame, so a lost, repeated or displaced block would show.
    std::erase(rendered, StereoFrame{});
    std::erase(heard, StereoFrame{});
    EXPECT_TRUE(heard == rendered);
    EXPECT_THAT(driver.messages, testing::IsEmpty());
}

TEST_F(SoundOutput, LevelsArePostedOnlyWithAHostAndTheMeterOn) {
    driver.settings.WaveBufBlock = 4;
    driver.settings.WaveBufTime = 4;
    driver.settings.SamplingRate = 11'025;
    ASSERT_TRUE(Open());
    // The device plays although no host is attached, so the two checks below don't pass merely
    // because nothing runs.
    ASSERT_TRUE(Eventually([&] { return fs::file_size(device) > 0; }));
    EXPECT_FALSE(output->TakeLevel());
    EXPECT_EQ(played, 0);

    PlayTone();
    EXPECT_TRUE(Eventually([&] { return output->TakeLevel().value_or(0) > 0x1000'1000; }));
    {
        // The lock keeps a fill from coming between these lines. A level posted just before the
        // switch would otherwise still be waiting at the last check.
        const std::scoped_lock held(lock);
        driver.settings.LevelMeter = 0;
        output->TakeLevel();
        played = 0;
    }
    ASSERT_TRUE(Eventually([&] { return played > 500; }));
    EXPECT_FALSE(output->TakeLevel());
}

// The first fill renders the whole ring.
TEST_F(SoundOutput, RingHoldsItsBlocksButNoLessThanASoundServerNeeds) {
    // A block is cut to whole frames: 16 ms at 44,100 Hz are 705.6, so 705. Four blocks of 4 or 10
    // ms would be too short a ring; it gets 16 and 7 instead, which come to 64 and 70 ms.
    const struct {
        int rate, blockTime, blocks, frames;
    } cases[] = {{44'100, 16, 16, 705 * 16}, {44'100, 4, 4, 176 * 16}, {11'025, 10, 4, 110 * 7}};
    for (const auto& c : cases) {
        driver.settings.SamplingRate = c.rate;
        driver.settings.WaveBufTime = c.blockTime;
        driver.settings.WaveBufBlock = c.blocks;
        played = 0;
        // Only the first fill is counted; later ones add 0.
        output.emplace(driver.settings, lock, [this](int frames) { played += played == 0 ? frames : 0; });
        PlayTone();
        ASSERT_TRUE(output->Open(driver));
        ASSERT_TRUE(Eventually([&] { return played > 0; }));
        EXPECT_EQ(played, c.frames);
        output.reset();
    }
}

TEST_F(SoundOutput, DefaultDeviceCanBeChosenAgain) {
    EXPECT_THAT(CSoundDevice::ListNames(), testing::Contains(CSoundDevice::kDefaultName));
    driver.settings.DeviceName = CSoundDevice::kDefaultName;
    EXPECT_TRUE(Open());
}

TEST_F(SoundOutput, LoadIsRenderTimeOverPlayTime) {
    std::atomic<int> fills = 0;
    driver.settings.WaveBufBlock = 4;
    output.emplace(driver.settings, lock, [&](int frames) {
        // Sleeps for half the time the frames take to play: 441 frames last 10 ms and cost 5 ms
        // here. The load can't be less than 50 percent then.
        std::this_thread::sleep_for(frames * 1us * 500'000 / 44'100);
        ++fills;
    });
    ASSERT_TRUE(output->Open(driver));
    PlayTone();
    EXPECT_TRUE(Eventually([&] { return fills > 2 && InRange(output->GetLoadPercent(), 50, 99); }));
    output->Detach();
    EXPECT_EQ(output->GetLoadPercent(), 0);
    // The callback refers to `fills`, which ends with this function, while the fixture's output
    // would live on.
    output.reset();
}

TEST_F(SoundOutput, LostDeviceIsOpenedAgainWhenItComesBack) {
    fs::create_symlink("/dev/full", device); // opens, and fails as soon as it is played
    ASSERT_TRUE(Open());
    PlayTone();
    ASSERT_TRUE(Eventually([&] { return played > 0; }));

    const auto repoint = [&](const fs::path& target) {
        // A link can't be created over an existing one. Renaming a new one over it swaps the
        // target in one step, so the path is never missing in between.
        fs::create_symlink(target, folder / "link");
        fs::rename(folder / "link", device);
    };
    // The folder doesn't exist, so opening fails until the link is moved again.
    repoint(folder / "unplugged/device.raw");
    QTest::qWait(100);
    const fs::path back = folder.Write("back.raw", "");
    repoint(back);
    ASSERT_TRUE(Eventually([&] { return PeakOf(Left(FramesIn(back))) > 1000; }));
    EXPECT_THAT(driver.messages, testing::IsEmpty());
}

TEST_F(SoundOutput, DeviceThatCannotBeOpenedIsReported) {
    // A folder in the place of the file can't be opened for writing.
    fs::create_directory(device);
    EXPECT_FALSE(Open());
    EXPECT_THAT(driver.messages, testing::ElementsAre("!!(DSound) Can't Open Device."));
}

TEST_F(SoundOutput, QueuedOplWritesReachTheCard) {
    // The file stands for the port range, with the port number as the offset, so port 0x240 is the
    // byte at 0x240.
    const fs::path ports = folder.Write("ports", std::string(0x400, '\0'));
    ASSERT_TRUE(OpenIoPorts(ports));
    driver.settings.OPLSoftEmu = 0;
    driver.settings.SBport = 0x240;
    driver.settings.WaveBufBlock = 4;
    ASSERT_TRUE(Open());
    SBPort_Write(0, 0x20, 0x31);
    // The register number lands on the first port and the value on the next. No host is attached,
    // so the queue has to be emptied without one.
    EXPECT_TRUE(Eventually([&] { return ReadFile(ports).substr(0x240, 2) == "\x20\x31"; }));
}

} // namespace
} // namespace vorna::test
