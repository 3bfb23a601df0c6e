// The view and its audio thread together.

#include "app/full_disk.h"
#include "app/player_rig.h"

#include <QCheckBox>
#include <QClipboard>
#include <QSlider>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using Entries = CCommandLog::Entries;

// Adds two checks on what the window shows over time. The window changes in reply to another
// thread, so tests poll or let time pass instead of looking once.
class Playing : public CPlayerRig {
protected:
    // The whole title is compared, trailing blanks included, so "vorna " and "vorna" are different
    // titles here.
    bool TitleBecomes(const QString& title) {
        return Eventually([&] { return frame->windowTitle() == title; });
    }

    // The time stands still although the display timer has been round.
    bool TimeIsFrozen() {
        const QString time = View().TimeText();
        // qWait runs the event loop, so timers go off meanwhile. A plain sleep would hold the
        // display still and make the comparison true even for a running clock.
        QTest::qWait(450);
        return View().TimeText() == time;
    }
};

// Follows one tune from the keyboard to the board's log, then to the clock, and at last to the
// text that is copied.
TEST_F(Playing, StartStopAndCopyTheTimeAtWhichItStopped) {
    Launch();
    Load(kQuarth);
    EXPECT_EQ(View().TimeText(), "00:00.0");
    // Shift+Right steps eight commands on, from 5 to 13. The log shows the 13 in decimal, the
    // copied text below shows it in hex as 0d.
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Space);
    // The time text has a fixed width with leading zeros, so comparing strings orders it as
    // comparing times would.
    ASSERT_TRUE(Eventually([&] { return View().TimeText() >= "00:00.3"; }));
    Press(Qt::Key_Return);
    EXPECT_EQ(AwaitCommands(2), (Entries{{kQuarth, 13}, {kQuarth, kStop}}));
    EXPECT_TRUE(TimeIsFrozen());

    Press(Qt::Key_C, Qt::ControlModifier);
    const QStringList fields = QGuiApplication::clipboard()->text().split(',');
    // The copied text has the form of a playlist entry: set, command in hex, time in milliseconds,
    // stop. The time depends on when the stop came, so it is left open here and compared with the
    // display below.
    ASSERT_THAT(fields, ElementsAre("quarth", "0d", testing::_, "0"));
    // Cutting "mm:ss.zzz" to seven characters drops the last two digits without rounding: 345 ms
    // becomes "00:00.345" and then "00:00.3", which is what the display must show.
    EXPECT_EQ(QTime::fromMSecsSinceStartOfDay(fields[2].toInt()).toString("mm:ss.zzz").left(7), View().TimeText());
}

TEST_F(Playing, FadeTakesTwoSecondsAndEndsTheLogAndLoggingEndsWithTheTitle) {
    Launch("WavDir=.\nWaveBufTime=64\n");
    Load(kQuarth);
    // Logging is asked for before the start, so that the file covers the tune from its beginning
    // and its length can be measured below.
    Press(Qt::Key_W, Qt::ControlModifier);
    Press(Qt::Key_Space);
    View().OnFadeout();
    EXPECT_TRUE(TitleBecomes("vorna Now Logging to WAV file... "));
    EXPECT_EQ(AwaitCommands(2), (Entries{{kQuarth, 5}, {kQuarth, kStop}}));
    EXPECT_TRUE(TitleBecomes("vorna "));
    // A frame is two 16-bit samples, 4 bytes, and a second has 44,100 frames, so the quotient is
    // the length in seconds. The margin admits 1.95 to 3.05 seconds; the file header is too small
    // to matter.
    EXPECT_NEAR(ReadFile(folder / "quarth_05.wav").size() / 4.0 / 44'100, 2.5, 0.55); // it ends with a block

    // The end of the tune closes the file but leaves the switch on; only the key takes it back.
    EXPECT_TRUE(Action("WAVfile").isChecked());
    Press(Qt::Key_F12);
    EXPECT_FALSE(Action("WAVfile").isChecked());
}

TEST_F(Playing, FullDiskIsReportedAtOnceAndTheTitleDataDoesNotWipeTheLineOut) {
    // The title data for command 05 puts a line of its own into the message window, which the
    // error line has to survive.
    folder.Write("title.ini", "#quarth\n05 A tune\n");
    Launch("WavDir=.\n");
    Load(kQuarth);
    const std::string oldSettings = ReadFile(folder / "vorna.ini");
    // The lines are copied while the WAV error is still there. The failed save of the settings
    // later takes its place, so the final list has two lines again and not three.
    std::vector<std::string> afterLogging;
    {
        const CFullDisk full(100);
        Press(Qt::Key_W, Qt::ControlModifier);
        Press(Qt::Key_Space);
        // The condition stores what it has just read, so if the wait runs out, the check below
        // still shows the last lines seen. That is why its result needs no check here.
        Eventually([&] { return (afterLogging = Messages()).size() > 1; });
        // Accepting the dialog saves the settings while the disk is still full. The save has to
        // fail with a message and leave the old file as it was.
        WithDialog<QDialog>([&] { Action("SystemSetting").trigger(); }, &QDialog::accept);
    }
    EXPECT_THAT(afterLogging, ElementsAre("05 A tune", "WAV file write error."));
    EXPECT_THAT(Messages(), ElementsAre("05 A tune", "Can't write file." + (folder / "vorna.ini").string()));
    EXPECT_EQ(ReadFile(folder / "vorna.ini"), oldSettings);
}

TEST_F(Playing, FrameTitleTellsWhatIsAskedForAndAStartingBoardHoldsTheClock) {
    // Has to be set before the board starts, since its Init hands the delay to the host once. It
    // is long enough for the board to be still starting during the checks below.
    board.startDelay = 6000;
    Launch("ViewLoad=1\nViewGain=1\nAutoLevel=1\n");
    Load(kQuarth);
    Press(Qt::Key_Space);
    // The load changes from moment to moment, so any number will do for it; the rest of the title,
    // blanks included, has to match exactly.
    const QRegularExpression all(R"(^vorna \[Load:\d+%\] \[Gain:100%\]  \*\* initializing now \*\*$)");
    EXPECT_TRUE(Eventually([&] { return all.match(frame->windowTitle()).hasMatch(); }));
    EXPECT_TRUE(TimeIsFrozen());
}

TEST_F(Playing, MeterFollowsTheSoundAndTheVolume) {
    Launch();
    // Takes one pixel, 4 from the left and 8 above the bottom edge, which lies in the meter's
    // lowest segment. The spot and the two colours below depend on how the view draws the meter.
    const auto lowestSegment = [&] { return View().grab().toImage().pixelColor(4, View().height() - 8); };
    const auto becomes = [&](QColor color) { return Eventually([&] { return lowestSegment() == color; }); };
    const QColor lit(0, 180, 0);
    const QColor unlit(32, 64, 64);

    Load(kQuarth);
    Press(Qt::Key_Space);
    EXPECT_TRUE(becomes(lit));
    // Five steps down are enough to darken even the lowest segment while the tune goes on
    // sounding.
    for (int i = 0; i < 5; ++i)
        Press(Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(becomes(unlit));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(becomes(lit));
    Press(Qt::Key_X, Qt::ControlModifier);
    // No waiting here, unlike above: the segment has to be dark in the first picture taken after
    // the key.
    EXPECT_EQ(lowestSegment(), unlit);
}

TEST_F(Playing, PlaylistRunsThroughProgramsAndTitlesAndLoops) {
    Launch();
    // The numbers after a set come in threes: command in hex, time in milliseconds, stop. The 1 in
    // "02,100,1" puts a stop ahead of command 2. The commands -2, -1 and 7fffffff never reach the
    // board under their own numbers, so they don't appear in the log as such.
    OpenPlayList("quarth,01,100,0,02,100,1,-2,100,0,-1,200,0\n"
                 "cuebrick,7fffffff,100,0,03,100,0");
    EXPECT_EQ(Line("MODE"), "PLAYLIST [AUTO]");
    EXPECT_EQ(AwaitCommands(6), (Entries{{kQuarth, 1},
                                         {kQuarth, kStop},
                                         {kQuarth, 2},
                                         {kQuarth, kStop}, // at the end of the fade
                                         {kCuebrick, 3},
                                         {kQuarth, 1}}));
}

TEST_F(Playing, PlaylistEndsAtItsEndOrAtAnUnknownSetAndWaitsWithoutAutoPlay) {
    struct Case {
        std::string settings, list;
        std::size_t commandsSent;
    };
    // In turn: the list ends after two commands when it doesn't loop; a set that isn't known ends
    // it before the third entry; without auto play it stays at the first command; a very long time
    // must not wrap. 42949673 times 100 is 4 more than 2^32, so a 32-bit product would let the
    // second command follow almost at once.
    for (const Case& each : {Case{"LoopPlaylist=0\n", "quarth,01,50,0,02,50,0", 2},
                             Case{"", "quarth,01,50,0\nnosuch,02,50,0\nquarth,03,50,0", 1},
                             Case{"ListPlayMode=2\n", "quarth,01,50,0,02,50,0", 1},
                             Case{"", "quarth,01,42949673,0,02,50,0", 1}}) { // 4 ticks, if it overflowed
        // The log goes on from case to case, so only the difference counts.
        const std::size_t before = commands.Read().size();
        Launch(each.settings);
        OpenPlayList(each.list);
        // A list that doesn't start by itself has no host yet and needs the key.
        if (!View().HasHost())
            Press(Qt::Key_Space);
        AwaitCommands(before + each.commandsSent);
        // Waiting for the expected number can't reveal one too many. The entries last 50 ms, so a
        // surplus command would turn up within this time.
        QTest::qWait(250);
        EXPECT_EQ(commands.Read().size() - before, each.commandsSent) << each.list;
    }
}

TEST_F(Playing, PlaylistTitleThatFailsIsNotPlayingAndCanBeSteppedOver) {
    Launch();
    // The first two entries fail in different ways, the board's start and the name of the set. The
    // last two are long enough not to run out during the test.
    OpenPlayList("thndcros,01,50,0\nnosuch,01,50,0\nquarth,%third,02,61500,0\ncuebrick,03,60000,0");
    EXPECT_THAT(Messages(), ElementsAre("!! Board Init Fail."));

    Press(Qt::Key_Right); // would start the next entry if this one counted as playing
    // Had the step tried to start "nosuch", its error would have added a second line.
    EXPECT_EQ(Messages().size(), 1U);
    Press(Qt::Key_Space);
    EXPECT_EQ(Messages().back(), "Unknown DIR name.[nosuch]");
    Press(Qt::Key_Right);
    // Entry 2 and its program 0, both counted from zero, then 61500 ms as 1 minute and 1.5
    // seconds, then the text after the percent sign. The empty DIR line shows that it has been
    // selected but not loaded.
    EXPECT_EQ(Line("PROGRAM"), "002-000 [01:01.5] third");
    EXPECT_EQ(Line("DIR"), "");

    Press(Qt::Key_Space);
    EXPECT_EQ(AwaitCommands(1), (Entries{{kQuarth, 2}}));
    // This time something is playing, so the same key starts the next entry at once.
    Press(Qt::Key_Right);
    EXPECT_EQ(Line("DIR"), "cuebrick");
    EXPECT_TRUE(Eventually([&] { return commands.Read().back() == CCommandLog::Entry{kCuebrick, 3}; }));
}

TEST_F(Playing, RandomPlayOffKeepsTheEntryAndTabLeavesThePlaylist) {
    Launch("ListPlayRandom=1\n");
    std::string list;
    for (int entry = 0; entry < 40; ++entry)
        list += "quarth," + std::to_string(entry) + ",60000,0\n";
    OpenPlayList(list);
    EXPECT_EQ(Line("MODE"), "PLAYLIST-RANDOM [AUTO]");
    // stoi stops at the dash, so "017-000 ..." gives 17, the position of the entry in the file.
    const int entry = std::stoi(Line("PROGRAM"));

    Action("RandomPlay").trigger();
    Press(Qt::Key_Right, Qt::ShiftModifier);
    // Eight entries on can be foretold only in file order, and from the entry that was playing:
    // from 35 it wraps round to 3.
    EXPECT_EQ(std::stoi(Line("PROGRAM")), (entry + 8) % 40);

    Press(Qt::Key_Tab);
    EXPECT_EQ(Line("MODE"), "FREE");
    EXPECT_EQ(Line("PROGRAM"), "---");
}

TEST_F(Playing, RandomPlaySilencesTheLastTuneOfAListThatHasRunOut) {
    Launch("LoopPlaylist=0\n");
    OpenPlayList("quarth,01,50,0\nquarth,02,50,0");
    EXPECT_EQ(AwaitCommands(2), (Entries{{kQuarth, 1}, {kQuarth, 2}}));
    // The tune sounds on after the list's end, from which the list has gone back to its first entry.
    ASSERT_TRUE(Eventually([&] { return Line("PROGRAM").starts_with("000-000"); }));
    // Switches random play on and then off again. Either switch sends a stop, which together with
    // the one from the key below makes the three stops expected in the log.
    for (const bool random : {true, false}) {
        Action("RandomPlay").trigger();
        EXPECT_EQ(Action("RandomPlay").isChecked(), random);
    }
    Press(Qt::Key_Return); // what the switches sent reaches the board before this stop
    EXPECT_EQ(AwaitCommands(5),
              (Entries{{kQuarth, 1}, {kQuarth, 2}, {kQuarth, kStop}, {kQuarth, kStop}, {kQuarth, kStop}}));
}

TEST_F(Playing, RandomPlayTurnsAnyOtherValueThanOneOffAndShuffles) {
    constexpr int kEntries = 40;
    // The value 2 shows as switched on, and the first trigger switches it off. The mode line then
    // names no random play, yet the order turns out shuffled.
    Launch("ListPlayRandom=2\nListPlayMode=0\n");
    std::string list;
    for (int entry = 0; entry < kEntries; ++entry)
        list += "quarth," + std::to_string(entry) + ",60000,0\n";
    OpenPlayList(list);
    EXPECT_TRUE(Action("RandomPlay").isChecked());
    Action("RandomPlay").trigger();
    EXPECT_FALSE(Action("RandomPlay").isChecked());
    EXPECT_EQ(Line("MODE"), "PLAYLIST");

    std::vector<int> order;
    // The entry is read before the step, so the start counts as the first of the 40 readings and
    // the step after the last reading doesn't matter.
    for (int step = 0; step < kEntries; ++step, View().OnCommandIndexInc())
        order.push_back(std::stoi(Line("PROGRAM")));
    int inFileOrder = 0;
    // Counts neighbours that follow each other as in the file, with 39 followed by 0. File order
    // gives 39 of them from any start; a shuffle giving as many is too unlikely to matter.
    for (int i = 1; i < kEntries; ++i)
        inFileOrder += order[i] == (order[i - 1] + 1) % kEntries;
    EXPECT_LT(inFileOrder, kEntries - 1) << "from any entry file order would count up";
    std::ranges::sort(order);
    // Looks for a gap or a repetition in the sorted numbers. Finding none means that 40 steps met
    // 40 different entries.
    EXPECT_EQ(std::ranges::adjacent_find(order, [](int a, int b) { return b != a + 1; }), order.end());
}

// The thread sanitizer is the judge of this one.
TEST_F(Playing, AnythingMayBeDoneWhileAPlaylistSteps) {
    folder.Write("title.ini", "#quarth\n01 one\n02 two ;hidden\n");
    Launch("WaveBufTime=8\nViewTrack=1\nViewMute=1\nViewLoad=1\nViewGain=1\nWavDir=no such folder\n");
    // The name is copied into the inner function, which is kept in the list and called long after
    // this call has returned.
    const auto trigger = [&](const char* name) { return [this, name] { Action(name).trigger(); }; };
    const auto confirm = [&](const char* name) {
        // A failing ASSERT leaves only this function, so the test then goes on with the next deed.
        return [=] { ASSERT_TRUE(WithDialog<QDialog>(trigger(name), [](QDialog& dialog) { dialog.accept(); })); };
    };
    std::vector<std::function<void()>> deeds = {
        confirm("DeviceSetting"),
        confirm("SystemSetting"),
        confirm("ColorSetting"),
        [&] { Load(kCuebrick); },
        [&] { Child<QCheckBox>(ToolWindow("MixingWindow")).click(); },
        [&] { Child<QSlider>(ToolWindow("MixingWindow")).setValue(30); },
        [&] { Child<QCheckBox>(ToolWindow("DeviceChannelWindow")).click(); },
        [&] { View().grab(); },
    };
    for (const char* name : {"Close",
                             "ReLoad",
                             "Copy",
                             "AutoPlay",
                             "RandomPlay",
                             "LoopPlay",
                             "Selection Free",
                             "Selection TitleDefined",
                             "LevelMeter",
                             "ShowAllComments",
                             "Monaural",
                             "LowPassFilter",
                             "AutoLevel Adjust",
                             "WAVfile",
                             "System Reset",
                             "Command Reset",
                             "Start",
                             "Stop",
                             "Fadeout",
                             "Command Index Inc.",
                             "Volume Up",
                             "SelModeToggle"})
        deeds.emplace_back(trigger(name));

    for (const auto& deed : deeds) {
        // Earlier deeds may have switched these two off, and without them the list would stop
        // stepping.
        if (!Action("AutoPlay").isChecked())
            View().OnAutoPlay();
        if (!Action("LoopPlay").isChecked())
            View().OnLoopPlay();
        const std::size_t before = commands.Read().size();
        // Entries of 3 ms, with a stop and a fade among them, keep the audio thread busy stepping
        // while the deed is done.
        OpenPlayList("quarth,01,3,0,02,3,1,-2,3,0\nquarth,01,3,0");
        ASSERT_EQ(AwaitCommands(before + 2).size(), before + 2);

        // Sleeping, unlike waiting for a condition, puts no order between the two threads.
        QThread::msleep(25);
        deed();
        QThread::msleep(25);
        // Runs the event loop briefly, so that what the audio thread has sent to the window is
        // handled before the next deed.
        QTest::qWait(1);
    }
}

TEST_F(Playing, LineFromTheAudioThreadArrivesAlthoughTheUiThreadWaitsForTheLock) {
    Launch("WavDir=no such folder\n");
    OpenPlayList("quarth,01,10,0");
    View().OnWavFileLogging();
    // `enough` is fixed once, at five commands more than now. Until then this thread calls into
    // the view again and again instead of waiting for events, while the audio thread fails to open
    // the file and reports it.
    for (const std::size_t enough = commands.Read().size() + 5; commands.Read().size() < enough;)
        View().OnVolumeReset();
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(Messages(), "WAVfile open error.") > 0; }));
}

} // namespace
} // namespace vorna::test
