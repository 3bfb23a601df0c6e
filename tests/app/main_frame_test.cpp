/*
 * Runs the whole player through CPlayerRig and checks its menus, tool windows and the settings it
 * saves. Launch starts from a fresh vorna.ini, while Relaunch keeps the file that the last run
 * wrote, so the tests for saving act, end the player and relaunch. Window moves take effect
 * through events, which is why short waits stand between a move and its check.
 */
#include "app/player_rig.h"
#include "app/vorna_app.h"

#include <QToolBar>

namespace vorna::test {
namespace {

class MainFrame : public CPlayerRig {
protected:
    QWidget& Message() { return ToolWindow("MessageWindow"); }
    QWidget& Mixing() { return ToolWindow("MixingWindow"); }
    QWidget& Channel() { return ToolWindow("DeviceChannelWindow"); }

    void ExpectToolsBesideFrame() {
        // A QRect's right and bottom edges are its last pixels inside, so one more pixel puts the
        // tool window directly beside the frame without overlap.
        EXPECT_EQ(Message().pos(), frame->frameGeometry().topRight() + QPoint(1, 0));
        EXPECT_EQ(Mixing().pos(), frame->frameGeometry().bottomLeft() + QPoint(0, 1));
        EXPECT_EQ(Channel().y(), Mixing().y());
        EXPECT_GE(Channel().x(), Mixing().x() + Mixing().width());
    }
};

TEST(CommandLine, OnlyNtAloneIsTheOption) {
    EXPECT_TRUE(HasNtOption(std::array{"vorna", "-nt"}));
    // A single entry is the program's own name and not an option.
    EXPECT_FALSE(HasNtOption(std::array{"-NT"}));
    EXPECT_FALSE(HasNtOption(std::array{"vorna", "/NT"}));
    EXPECT_FALSE(HasNtOption(std::array{"vorna", "-NT", "more"}));
}

TEST_F(MainFrame, EverySwitchIsTickedAndSavedUnderItsOwnKey) {
    struct Switch {
        const char* item;
        int PlayerSettings::*setting;
        Qt::Key accelerator = {};
    };
    using S = PlayerSettings;
    Launch();
    for (const Switch& each : std::initializer_list<Switch>{
             {"AutoPlay", &S::ListPlayMode},
             {"RandomPlay", &S::ListPlayRandom},
             {"LoopPlay", &S::LoopPlaylist},
             {"Selection TitleDefined", &S::Selection},
             {"LevelMeter", &S::LevelMeter},
             {"ProcessLoad", &S::ViewLoad},
             {"AutoLevel Gain", &S::ViewGain},
             {"MessageWindow", &S::ViewMessage, Qt::Key_F2},
             {"MixingWindow", &S::ViewTrack, Qt::Key_F3},
             {"ChannelWindow", &S::ViewMute, Qt::Key_F4},
             {"ShowAllComments", &S::TitleAllComment, Qt::Key_F6},
             {"AutoLevel Adjust", &S::AutoLevel, Qt::Key_F7},
             {"LowPassFilter", &S::LPFEnable, Qt::Key_F8},
             {"Monaural", &S::Monaural, Qt::Key_F9},
         }) {
        // The expected state comes from the defaults and not from the running player. Switches
        // flipped in earlier rounds stay flipped in the file, so two that shared a key would fail
        // here.
        const bool wasOn = PlayerSettings().*each.setting;
        EXPECT_EQ(Action(each.item).isChecked(), wasOn) << each.item;
        // Items without an accelerator have a zero key and are triggered directly.
        each.accelerator ? Press(each.accelerator) : Action(each.item).trigger();
        EXPECT_EQ(Action(each.item).isChecked(), !wasOn) << each.item;
        Action("Exit").trigger();
        EXPECT_EQ(LoadSettings(folder / "vorna.ini", true).player.*each.setting, !wasOn) << each.item;
        Relaunch();
    }
}

TEST_F(MainFrame, CommandsThatNeedAHostAreDisabledWithoutOne) {
    const auto disabled = [&] {
        std::vector<std::string> names;
        for (const QAction* action : frame->findChildren<QAction*>()) {
            // Separators have no text. Nine letters are enough to tell the commands apart, except
            // for two that both begin with "Command I".
            if (!action->isEnabled() && !action->text().isEmpty())
                names.push_back(action->text().left(9).toStdString());
        }
        return names;
    };
    const auto withoutHost = testing::UnorderedElementsAre("Edit Play", "Copy for ", "WAVfile L", "System Re", "Start",
                                                           "Stop", "Fadeout", "Command I", "Command I");
    Launch();
    EXPECT_THAT(disabled(), withoutHost);
    // The board of this title does not start, but the commands that need a host are enabled all
    // the same. Ctrl+X takes the host away again.
    Load(kBroken);
    EXPECT_THAT(disabled(), testing::ElementsAre("Edit Play"));
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(disabled(), withoutHost);
}

TEST_F(MainFrame, ToolBarHelpAndAboutBox) {
    Launch();
    EXPECT_GE(View().height(), View().sizeHint().height());
    EXPECT_TRUE(Action("ToolBar").isChecked());
    Action("ToolBar").trigger();
    EXPECT_FALSE(Child<QToolBar>(*frame).isVisible());

    Press(Qt::Key_F1);
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Messages().at(1), "---- KEY FUNCTIONS ----");

    // The box is modal, so it has to be closed from the second function. The result tells whether
    // it appeared at all.
    EXPECT_TRUE(
        WithDialog<QDialog>([&] { Action("Version").trigger(); }, [](QDialog& box) { Button(box, "OK").click(); }));
}

TEST_F(MainFrame, ToolWindowsShowWithATitleAndFollowTheFrame) {
    Launch("ViewTrack=1\nViewMute=1\n");
    // The settings ask for both windows, but they wait for a title.
    EXPECT_FALSE(Mixing().isVisible() || Channel().isVisible());
    Load(kQuarth);
    EXPECT_TRUE(Mixing().isVisible() && Channel().isVisible());
    ExpectToolsBesideFrame();
    EXPECT_EQ(Message().height(), frame->height());

    for (const QPoint place : {QPoint(90, 40), QPoint(30, 120)}) {
        frame->move(place);
        QTest::qWait(1);
        ExpectToolsBesideFrame();
    }
    // Moving a tool window by itself leaves the frame where it is, and Ctrl+Z brings all three
    // back beside it.
    for (QWidget* tool : {&Message(), &Mixing(), &Channel()})
        tool->move(5, 5);
    Press(Qt::Key_Z, Qt::ControlModifier);
    ExpectToolsBesideFrame();
}

TEST_F(MainFrame, PlacesComeBackUnlessShiftIsHeldOrTheyAreOfNoUse) {
    const auto places = [&] { return std::pair(PlaceOf(*frame), PlaceOf(Message())); };
    Launch("ViewMessage=1\n");
    const auto defaults = places();
    frame->setGeometry(50, 60, 500, 300);
    // The tool windows follow the frame, so its move must be over before the message window gets a
    // place of its own.
    QTest::qWait(1);
    Message().setGeometry(100, 400, 320, 200);
    QTest::qWait(1);
    const auto moved = places();
    frame->close();

    Relaunch();
    EXPECT_EQ(places(), moved);
    Relaunch(true);
    EXPECT_EQ(places(), defaults);

    // Each text gives places of no use: some edges missing, a frame far off the screen, and a left
    // edge of 2^31, which is one more than a 32-bit int holds and lies right of the right edge.
    for (const char* keys :
         {"WndMainLeft=100\nWndMesTop=100\n", "WndMainLeft=9000\nWndMainRight=9600\nWndMainBottom=300\n",
          "WndMesLeft=2147483648\nWndMesRight=2147483647\nWndMesBottom=300\n"}) {
        Launch(std::string("ViewMessage=1\n") + keys);
        EXPECT_EQ(places(), defaults) << keys;
    }
}

} // namespace
} // namespace vorna::test
