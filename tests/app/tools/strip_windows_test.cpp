/*
 * Drives the mixing window and the channel window against a board host and checks that their
 * strips show and change its streams and channel masks. The fixture builds the board anew for each
 * test; a test attaches a window to the host together with the lock, works its sliders, buttons
 * and check boxes, and reads the result back from the host. A window has to be attached before it
 * has strips, and its changes have to wait for that lock.
 */
#include "app/tools/channel_window.h"
#include "app/tools/mixing_window.h"

#include "app/widget_driver.h"
#include "support/host_rig.h"

#include <QCheckBox>
#include <QSlider>
#include <gmock/gmock.h>

#include <future>

namespace vorna::test {
namespace {

using testing::ElementsAre;

// A board of one chip with a single group of channels, then two with two groups each. Every chip has a stream.
class StripWindows : public testing::Test {
protected:
    struct Chip {
        // Nine bits, enough for the larger layout of six FM and three SSG channels.
        int channelMask = 0x1FF;
    };

    void SetUp() override {
        ASSERT_TRUE(rig.Start([&](CBoardHost& host) {
            host.AddStream(host.AddChips<Chip>(1, {CHIP_AY8910, "PSG", {{3, "Tone"}}}), STREAM_MONO, "first");
            pair = &host.AddChips<Chip>(2, {CHIP_YM2203, "OPN", {{6, "FM"}, {3, "SSG"}}});
            // 256 counts as 100%, so 384 shows as 150.
            host.AddStream(*pair, STREAM_MONO, "second").mixVolume = 384;
            host.AddStream(*pair, STREAM_MONO, "third").mute = true;
        }));
    }

    static std::vector<std::string> Fields(const QWidget& window) {
        std::vector<std::string> texts;
        for (const QLineEdit* field : window.findChildren<QLineEdit*>())
            texts.push_back(field->text().toStdString());
        return texts;
    }

    // Whether `state` stays as it is for as long as another thread holds the lock, while `action` tries to change it.
    bool WaitsForTheLock(const std::function<void()>& action, const std::function<int()>& state) {
        // Another thread has to hold the lock, as the mutex is recursive and would let this one
        // straight in. The action starts once the first reading is taken; if it changes the state
        // without the lock, the reading after 30 ms differs.
        std::promise<void> locked;
        auto unchanged = std::async(std::launch::async, [&] {
            const std::lock_guard guard(lock);
            const int before = state();
            locked.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return state() == before;
        });
        locked.get_future().wait();
        action();
        return unchanged.get();
    }

    // Declared first, so that the windows and the lock are destroyed before the host.
    CHostRig rig;
    ChipGroup<Chip>* pair = nullptr;
    std::recursive_mutex lock;
    CMixingWindow mixing;
    CDeviceChannelWindow channels;
};

TEST_F(StripWindows, MixingStripsShowAndSetTheirStreams) {
    mixing.Attach(rig.host, lock);
    EXPECT_THAT(Fields(mixing), ElementsAre("100", "first", "150", "second", "100", "third"));
    // Checked means heard: the muted third stream leaves its button unchecked.
    EXPECT_FALSE(Button(mixing, "", 2).isChecked());

    QSlider* slider = mixing.findChildren<QSlider*>()[1];
    EXPECT_TRUE(WaitsForTheLock([&] { slider->setValue(33); }, [&] { return rig.host.GetStreamMixVolume(1); }));
    // 33 * 256 / 100 is 84.48, cut to 84.
    EXPECT_EQ(rig.host.GetStreamMixVolume(1), 84);
    EXPECT_EQ(Fields(mixing)[2], "33");

    EXPECT_TRUE(WaitsForTheLock([&] { Button(mixing, "", 0).click(); }, [&] { return rig.host.GetStreamMute(0); }));
    Button(mixing, "", 2).click();
    EXPECT_TRUE(rig.host.GetStreamMute(0));
    EXPECT_FALSE(rig.host.GetStreamMute(2));
}

TEST_F(StripWindows, AChannelStripChangesOnlyItsOwnGroup) {
    channels.Attach(rig.host, lock);
    EXPECT_THAT(Fields(channels), ElementsAre("PSG Tone", "OPN FM", "OPN SSG", "OPN FM", "OPN SSG"));
    const QList<QCheckBox*> boxes = channels.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 21);

    const int& mask = (*pair)[1].channelMask;
    EXPECT_TRUE(WaitsForTheLock([&] { boxes[19]->click(); }, [&] { return mask; }));
    // Boxes 0 to 2 are the PSG's, 3 to 11 the first OPN's and 12 to 20 the second's. Box 19 is
    // thus bit 7 of the second: 0x1FF less 0x080.
    EXPECT_EQ(mask, 0x17F);
    Button(channels, "*", 3).click();
    // The button inverts its group: bits 0 to 5 were set and are now clear.
    EXPECT_EQ(mask, 0x140);
    Button(channels, "*", 4).click();
    // Bits 6 to 8 held 101 and become 010.
    EXPECT_EQ(mask, 0x080);
    EXPECT_EQ((*pair)[0].channelMask, 0x1FF);
}

TEST_F(StripWindows, AreSeenOnlyWithAHostAndFitTheirStrips) {
    mixing.ShowAll(true);
    EXPECT_FALSE(mixing.isVisible());
    const int emptyHeight = mixing.height();

    mixing.Attach(rig.host, lock);
    EXPECT_FALSE(mixing.isVisible());
    mixing.ShowAll(true);
    const QSlider* last = mixing.findChildren<QSlider*>().last();
    EXPECT_TRUE(last->isVisible());
    EXPECT_NEAR(last->parentWidget()->geometry().bottom(), mixing.height(), 8);

    QCloseEvent fromTheUser;
    QSpontaneKeyEvent::setSpontaneous(&fromTheUser);
    // sendEvent would clear the spontaneous mark, so the event goes through notify.
    qApp->notify(&mixing, &fromTheUser);
    EXPECT_FALSE(fromTheUser.isAccepted());

    mixing.Detach();
    mixing.Attach(rig.host, lock);
    // Hiding waits for the event loop, so a host attached before it runs keeps the window up
    // without a flicker.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mixing.isVisible()) << "from one title to the next";

    mixing.Detach();
    EXPECT_THAT(Fields(mixing), testing::IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mixing.isVisible());
    mixing.ShowAll(true);
    EXPECT_FALSE(mixing.isVisible());

    rig.host.Shutdown();
    mixing.Attach(rig.host, lock);
    mixing.ShowAll(true);
    // A host that was shut down has no streams, so there are no strips to make room for.
    EXPECT_EQ(mixing.height(), emptyHeight);
    // A close that the program asks for is accepted, unlike the user's above.
    EXPECT_TRUE(mixing.close());
}

} // namespace
} // namespace vorna::test
