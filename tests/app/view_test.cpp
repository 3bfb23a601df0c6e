/*
 * Runs the player's view and checks what comes of using it: panel lines, messages, backdrop,
 * written files and the commands that reach the sound board. A test prepares its files and `board`
 * before the launch or load that reads them, then sends keys, mouse events or menu actions. A
 * dialog blocks the code that opens it, so WithDialog takes one function that opens the dialog and
 * another that works it from inside, and dialogs within dialogs nest these calls. Some tests also
 * play the window system and hand keys to windows that have just closed. The level meter is tested
 * apart, by its pixels.
 */
#include "app/player_rig.h"

#include <QFileDialog>
#include <QListWidget>
#include <QScrollBar>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Entries = CCommandLog::Entries;

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class ViewTest : public CPlayerRig {
protected:
    // `distance` is in eighths of a degree, 120 to a usual notch, and positive for a turn away
    // from the user.
    void Wheel(int distance, Qt::MouseButtons buttons = {}) {
        QWheelEvent event({}, {}, {}, {0, distance}, buttons, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    }

    // Reads a pixel next to the bottom right corner, which relies on the panel drawing nothing
    // there.
    QColor Backdrop() { return View().grab().toImage().pixelColor(View().width() - 2, View().height() - 2); }

    // Lets Qt write the file and reads it back, which gives a test the bytes of a well-formed BMP
    // to damage or extend.
    std::string Bitmap(QColor color) {
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(color);
        image.save((folder / "scratch.bmp").c_str());
        return ReadFile(folder / "scratch.bmp");
    }

    void AnswerLoadLog(QMessageBox::StandardButton answer) {
        // Ctrl+Shift+S brings the question whether to make the load log; a missing question is a
        // failure too.
        EXPECT_TRUE(WithDialog<QMessageBox>([&] { QTest::keyClick(&View(), Qt::Key_S, kCtrl | kShift); },
                                            [&](QMessageBox& box) { box.button(answer)->click(); }));
    }

    // As the window system hands keys to a window that had the keyboard when they were pressed, and may be hidden.
    static void TypeAhead(QWindow* window, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys,
                          QTest::KeyAction action = QTest::Click) {
        for (const auto& [key, held] : keys) {
            if (!window || !window->handle()) // Qt drops it, having no window for it
                continue;
            // A hidden dialog that took the key could ask a question no one sees.
            const QWidget* const open = QApplication::activeModalWidget();
            WithDialog<QMessageBox>([&] { QTest::keyEvent(action, window, key, held); },
                                    [&](QMessageBox& box) {
                                        // A box that was open before the key is not the key's
                                        // doing and stays open, as when keys are typed at the
                                        // completion list behind a question.
                                        if (&box == open)
                                            return;
                                        ADD_FAILURE() << box.text().toStdString();
                                        box.reject();
                                    });
        }
    }

    // As the window manager does. The window may close on a key that it is given.
    static bool GiveKeyboard(QWidget& window) {
        // A window that already has the focus brings no signal, so that case is settled here.
        bool given = QGuiApplication::focusWindow() == window.windowHandle();
        // Ends the connection when the function returns, since the lambda writes to the local
        // `given`.
        const QObject watching;
        // Notes that the focus came instead of asking for it later: by then the window may be
        // closed and the focus elsewhere.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &watching,
                         [&](const QWindow* focus) { given = given || focus == window.windowHandle(); });
        window.activateWindow();
        return Eventually([&] { return given; });
    }
};

// The keys that reach the widgets of a window, whoever sends them.
class CKeysReaching final : public QObject {
public:
    // A filter on the application sees an event before its receiver does, whichever window it was
    // sent to. `window` is kept by reference and has to outlive this object.
    explicit CKeysReaching(const QWidget& window) : m_window(window) { qApp->installEventFilter(this); }
    ~CKeysReaching() override { qApp->removeEventFilter(this); }
    CKeysReaching(const CKeysReaching&) = delete;
    CKeysReaching& operator=(const CKeysReaching&) = delete;

    std::vector<std::string> keys;

private:
    // A key event goes to a QWindow first and from there to a widget; the widget check leaves out
    // the first and makes the cast valid. A widget that ignores a key passes it to its parent,
    // where it is noted again, so `keys` can show that none came but not how many were typed.
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((press || event->type() == QEvent::KeyRelease) && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == &m_window)
            keys.push_back((press ? "press " : "release ") +
                           QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString().toStdString());
        // Lets the key go on, so that watching does not change what the window does with it.
        return false;
    }

    const QWidget& m_window;
};

TEST_F(ViewTest, PanelShowsTheTitleThatIsChosenInTheLoadDialogAndCancelLeavesNone) {
    // The name is written in Shift-JIS, and the panel has to show it as テスト in the COMMAND line.
    folder.Write("title/konami.ini", "#quarth\n05 \x83\x65\x83\x58\x83\x67\n");
    Launch("SelInfo_idLast=40\n");
    const QStringList empty = {"TITLE     : ",    "COPYRIGHT :",      "DIR       :",     "SYSTEM    :",
                               "CPU       :",     "DEVICE    :",      "COMMENT   :",     "COMMAND   : $--",
                               "PROGRAM   : ---", "MODE      : FREE", "VOLUME    : 100%"};
    EXPECT_EQ(View().PanelLines(), empty);
    EXPECT_EQ(View().TimeText(), "--:--.-");

    // With no title loaded, a double click opens the Load dialog instead of playing. Accepting it
    // at once takes the title that SelInfo_idLast has selected.
    EXPECT_TRUE(WithDialog<QDialog>([&] { QTest::mouseDClick(&View(), Qt::LeftButton); },
                                    [&](QDialog& dialog) {
                                        // A mark on the object itself, by which the second opening
                                        // can tell that it got the same dialog and not a new one.
                                        dialog.setProperty("shown before", true);
                                        dialog.accept();
                                    }));
    EXPECT_EQ(View().PanelLines().join('\n').toStdString(), "TITLE     : QUARTH\n"
                                                            "COPYRIGHT : KONAMI (c) 1989\n"
                                                            "DIR       : quarth\n"
                                                            "SYSTEM    : \n"
                                                            "CPU       : none\n"
                                                            "DEVICE    : AY-3-8910\n"
                                                            "COMMENT   : \n"
                                                            "COMMAND   : $05 テスト\n"
                                                            "PROGRAM   : ---\n"
                                                            "MODE      : FREE\n"
                                                            "VOLUME    : 100%");

    // The same dialog each time, which leaves the style's cache of its drawings as it was.
    EXPECT_TRUE(WithDialog<QDialog>([&] { Action("Load").trigger(); },
                                    [&](QDialog& dialog) {
                                        EXPECT_TRUE(dialog.property("shown before").toBool());
                                        dialog.reject();
                                    }));
    // Cancel also closes the title that was loaded before, so the panel is back to its state at
    // launch.
    EXPECT_EQ(View().PanelLines(), empty);
}

TEST_F(ViewTest, FreeSelectionWrapsRoundTheBoardsRange) {
    struct Case {
        int lowest, highest, from;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        const char* result;
    };
    Launch();
    // Plain steps are 1, Shift 8 and Ctrl 16. 250 + 16 is 266, less the 256 values of the range
    // gives $0a. 3 - 8 is -5, plus the 255 values of 1 to 255 gives $fa; wrapping by 256 would
    // give $fb. In a range of ten values, Ctrl+Shift comes to a net step of 8: up from 17 to 25,
    // or down from 17 past 16 and 25 to 19.
    for (const Case& each :
         {Case{0, 255, 255, Qt::Key_Right, {}, "$00 "}, Case{0, 255, 250, Qt::Key_Right, kCtrl, "$0a "},
          Case{0, 255, 0, Qt::Key_Left, {}, "$ff "}, Case{1, 255, 3, Qt::Key_Left, kShift, "$fa "},
          Case{16, 25, 17, Qt::Key_Right, kCtrl | kShift, "$19 "},
          Case{16, 25, 17, Qt::Key_Left, kCtrl | kShift, "$13 "}}) {
        // Lowest, highest and first command. The board takes them when a title is loaded, so they
        // are set before Load.
        board = {each.lowest, each.highest, each.from};
        Load(kQuarth);
        Press(each.key, each.held);
        EXPECT_EQ(Line("COMMAND"), each.result);
    }
    Press(Qt::Key_F11);
    // F11 goes back to the command the board starts with, 17 in the last case.
    EXPECT_EQ(Line("COMMAND"), "$11 ");
}

TEST_F(ViewTest, TitleDefinedSelectionStepsThroughTheNames) {
    // The numbers are out of order on purpose: steps follow the lines of the file, so Left from
    // $07 gives $20 and Right from $20 gives $07.
    folder.Write("title.ini", "#quarth\n20 second\n07 first\n300 beyond the board\n");
    Launch();
    Load(kQuarth);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Line("MODE"), "TITLE");
    EXPECT_TRUE(Action("Selection TitleDefined").isChecked());
    EXPECT_EQ(Line("COMMAND"), "$07 first");
    Press(Qt::Key_Left);
    EXPECT_EQ(Line("COMMAND"), "$20 second");
    Press(Qt::Key_F12);
    Press(Qt::Key_Right);
    EXPECT_EQ(Line("COMMAND"), "$07 first");
    Press(Qt::Key_Right);
    // The third line, 300, is outside the board's range. It still takes a place in the round, but
    // shows as $00 without its name.
    EXPECT_EQ(Line("COMMAND"), "$00 ");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Line("MODE"), "FREE");
}

TEST_F(ViewTest, VolumeStepsStayBetweenNothingAndEightTimes) {
    Launch();
    for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(), kShift, kCtrl, kCtrl | kShift})
        Press(Qt::Key_Up, held);
    // The four steps, one for each way of holding the modifiers, add up to 36 on top of the 100 at
    // the start.
    EXPECT_EQ(Line("VOLUME"), "136%");
    for (const auto& [key, limit] : {std::pair(Qt::Key_Up, "800%"), std::pair(Qt::Key_Down, "  0%")}) {
        // Enough presses to cross the whole range: from 800 to 0 in 41 takes steps of about 20,
        // and the presses left over must not go past the limit.
        for (int i = 0; i < 41; ++i)
            Press(key, kCtrl | kShift);
        EXPECT_EQ(Line("VOLUME"), limit);
    }
}

TEST_F(ViewTest, MouseStepsStartsAndStops) {
    Launch();
    Load(kQuarth);
    QTest::mouseClick(&View(), Qt::LeftButton);
    // The direction counts and not the distance: from the first command, 5, the turns give +1, +1,
    // -1, 0 and +1, which ends at 7. Three notches in one event are still one step.
    for (const int distance : {360, 15, -120, 0, 120})
        Wheel(distance);
    // With the middle button held, the wheel turns the volume down by one and leaves the command
    // alone.
    Wheel(-120, Qt::MiddleButton);
    EXPECT_EQ(Line("VOLUME"), " 99%");
    QTest::mouseDClick(&View(), Qt::LeftButton);
    QTest::mouseClick(&View(), Qt::RightButton);
    // The single click at the start played nothing, or command 5 would come first here.
    EXPECT_EQ(AwaitCommands(2), (Entries{{kQuarth, 7}, {kQuarth, kStop}}));
}

TEST_F(ViewTest, TitleDataIsListedReloadedAndPlayedFromTheList) {
    folder.Write("title.ini", "#quarth\n%a comment\n1c stage one ;hidden\n");
    Launch("ViewMessage=1\n");
    Load(kQuarth);
    EXPECT_THAT(Messages(), ElementsAre("a comment", testing::StartsWith("1c stage one")));
    Press(Qt::Key_F6);
    // F6 brings out the text after a semicolon, marked with a star, which the list left out until
    // now.
    EXPECT_EQ(Messages().back(), "*  hidden");

    auto& list = Child<QListWidget>(ToolWindow("MessageWindow"));
    const QPoint line = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line);
    QTest::mouseClick(list.viewport(), Qt::RightButton);
    // The row's own number is played, whatever was selected in the panel, and a right click on the
    // list stops it.
    EXPECT_EQ(AwaitCommands(2), (Entries{{kQuarth, 0x1C}, {kQuarth, kStop}}));

    // The bad line is in another title's section: the reload reports the file, yet still takes the
    // new name for this title. Command $1c stays selected, as the list had left it.
    folder.Write("title.ini", "#quarth\n1c renamed\n#cuebrick\nnot a number\n");
    Press(Qt::Key_F5);
    EXPECT_EQ(Line("COMMAND"), "$1c renamed");
    EXPECT_THAT(Messages(), ElementsAre("1c renamed", "TitleData load fail.", HasSubstr("title.ini")));
}

// The list ends as it would if each line was added and the oldest dropped, one by one.
TEST_F(ViewTest, LongSectionLeavesItsLastLinesAtTheTopOfTheList) {
    // The lines go round in threes: a comment, a command and a hidden line. `all` holds what the
    // list shows with hidden lines, `listed` what it shows without them, so 9000 lines make 6000
    // listed ones.
    std::string section = "#quarth\n";
    std::vector<std::string> listed, all;
    for (int n = 0; n < 9000; ++n) {
        const std::string text = "line " + std::to_string(n);
        // Keeps the number to two hex digits, within the range of a board's commands.
        const std::string command = Format("%02x ", n & 0xFF);
        section += (n % 3 == 0 ? "%" : n % 3 == 1 ? command : ";") + text + '\n';
        all.push_back((n % 3 == 0 ? "" : n % 3 == 1 ? command : "*  ") + text);
        if (n % 3 != 2)
            listed.push_back(all.back());
    }
    const auto lastLines = [](const std::vector<std::string>& lines) {
        // Needs at least kMaxLines lines to step back over, which both lists have.
        return std::vector(lines.end() - CMessageWindow::kMaxLines, lines.end());
    };
    folder.Write("title.ini", section);
    Launch("ViewMessage=1\n");
    Load(kQuarth);
    EXPECT_EQ(Messages(), lastLines(listed));

    auto& list = Child<QListWidget>(ToolWindow("MessageWindow"));
    // Gives scrolling that is put off to the event loop time to happen before the position is
    // read.
    QTest::qWait(60);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    ASSERT_EQ(Messages()[0], "29 line 2857");
    for (const int row : {0, 1}) // a command, and a comment
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    // A comment has no number to play, so the second double click adds no command.
    EXPECT_EQ(AwaitCommands(1), (Entries{{kQuarth, 0x29}}));

    Press(Qt::Key_F6);
    EXPECT_EQ(Messages(), lastLines(all));
    Press(Qt::Key_F5);
    // Loading the title data again keeps the hidden lines in view.
    EXPECT_EQ(Messages(), lastLines(all));
}

TEST_F(ViewTest, WaitCursorIsShownWhileABoardStartsAndTakenBackAfter) {
    std::vector<bool> waited;
    // Called in the middle of a board's start, the one moment at which the wait cursor can be seen
    // from here.
    board.onInit = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waited.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    };
    Launch();
    // No ROM files were written, so the second board fails after onInit. The cursor has to be
    // taken back on that way out as well.
    for (const bool needsRom : {false, true}) { // and then the board fails
        board.needsRom = needsRom;
        Load(kQuarth);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    Load(kBroken); // which has no board to start
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Two entries, not three: the broken title does not get as far as a board's onInit.
    EXPECT_THAT(waited, ElementsAre(true, true));
}

TEST_F(ViewTest, WithoutASoundDeviceNothingLoadsUntilOneIsOpened) {
    qputenv("SDL_AUDIODRIVER", "no such driver");
    Launch();
    // The environment belongs to the whole process. It is put right here for the later opening of
    // the device and for the tests that follow.
    qputenv("SDL_AUDIODRIVER", "dummy");
    Load(kQuarth);
    EXPECT_THAT(Messages(), ElementsAre("!!(DSound) Can't Open Device.", "!! WaveDevice Init Fail."));
    EXPECT_FALSE(View().HasHost());

    // Accepting the settings unchanged opens the device again, this time with a driver that
    // exists.
    WithDialog<QDialog>([&] { Action("DeviceSetting").trigger(); }, &QDialog::accept);
    Load(kQuarth);
    EXPECT_EQ(Line("DIR"), "quarth");
}

TEST_F(ViewTest, NewDeviceSettingsAreSavedAndTheTitleIsLoadedAgain) {
    Launch();
    Load(kQuarth);
    // Moves the selection off 5, so that the command played later tells whether the title was
    // loaded anew.
    Press(Qt::Key_Right);
    WithDialog<QDialog>([&] { Action("DeviceSetting").trigger(); },
                        [](QDialog& dialog) {
                            Choose(*dialog.findChildren<QComboBox*>().last(), "22050");
                            dialog.accept();
                        });
    EXPECT_THAT(ReadFile(folder / "vorna.ini"), HasSubstr("SamplingRate=22050"));
    Press(Qt::Key_Space);
    // 5 and not 6: loading the title again has put the selection back to the start.
    EXPECT_EQ(AwaitCommands(1), (Entries{{kQuarth, 5}}));

    std::filesystem::remove(folder / "vorna.ini");
    // Puts a directory where the settings file should go, so that writing it fails.
    folder.Write("vorna.ini/in the way", "");
    WithDialog<QDialog>([&] { Action("ColorSetting").trigger(); }, &QDialog::accept);
    EXPECT_THAT(Messages(), ElementsAre("Can't write file." + (folder / "vorna.ini").string()));
}

TEST_F(ViewTest, PlaylistsAreChosenInAFileDialog) {
    folder.Write("playlist/bad.ini", "quarth,zz");
    folder.Write("playlist/good.ini", "cuebrick,09,60000,0");
    Launch();
    WithDialog<QFileDialog>([&] { Action("Open PlayList").trigger(); },
                            [](QDialog& dialog) {
                                // Quotes round the names let the dialog take several files at
                                // once. The bad list is reported, and the good one plays all the
                                // same.
                                Child<QLineEdit>(dialog, "fileNameEdit").setText(R"("bad.ini" "good.ini")");
                                dialog.accept();
                            });
    EXPECT_THAT(Messages(), ElementsAre("PlayListLoad error.", HasSubstr("line 1 in")));
    EXPECT_EQ(AwaitCommands(1), (Entries{{kCuebrick, 9}}));
}

// The file name's completion list has the keyboard. Were it left open behind the dialog, the keys pressed while the
// playlist's first title starts would go to it, and be lost.
TEST_F(ViewTest, PlaylistDialogTakesItsCompletionListAlongWhenReturnClosesIt) {
    folder.Write("playlist/good.ini", "cuebrick,09,60000,0");
    std::optional<bool> popupAtStart;
    // Looks at the moment the first title's board starts, which happens while the dialog's result
    // is being dealt with.
    board.onInit = [&] { popupAtStart = QApplication::activePopupWidget() != nullptr; };
    Launch();
    WithDialog<QFileDialog>([&] { Action("Open PlayList").trigger(); },
                            [](QDialog& dialog) {
                                auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
                                const auto popup = [] { return QApplication::activePopupWidget(); };
                                // The completion list comes up with a delay and depends on the
                                // directory having been read, so the name is typed again until it
                                // shows.
                                if (!Eventually([&] { return Retype(name, "good.ini"), popup(); }))
                                    return dialog.reject();
                                // The list holds the keyboard while it is open, so that is where
                                // the window system would send Return.
                                QTest::keyClick(popup()->windowHandle(), Qt::Key_Return);
                            });
    // An empty optional would mean that no board started, which must not pass for a closed list.
    EXPECT_EQ(popupAtStart, std::optional(false));
    EXPECT_EQ(AwaitCommands(1), (Entries{{kCuebrick, 9}}));
}

// The window system hands a key to the window that had the keyboard when it was pressed, and a dialog that has closed
// keeps it until the window manager gives it to the window below. Here the save-list dialog gets the Return that is
// meant for the Load dialog, and the Load dialog the Ctrl+W and the Space that are meant for the player.
TEST_F(ViewTest, KeysTypedAheadOfTheDialogsThatCloseReachTheWindowsBelow) {
    // Gives the completion list something to offer for "dir".
    folder.Write("dirlist.vdl", "");
    Launch("SelInfo_idLast=63\n");
    WithDialog<QDialog>([&] { Action("Load").trigger(); },
                        [&](QDialog& load) {
                            // A guarded pointer, as the dialog's window may be destroyed when the
                            // dialog closes.
                            QPointer<QWindow> chooser;
                            WithDialog<QFileDialog>(
                                [&] {
                                    // Ctrl with a click on the Load dialog's own surface opens the
                                    // dialog that saves the list.
                                    QTest::mouseClick(&load, Qt::LeftButton, kCtrl, {2, 2});
                                },
                                [&](QFileDialog& dialog) {
                                    chooser = dialog.windowHandle();
                                    dialog.setDirectory(folder.Path().c_str());
                                    auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
                                    EXPECT_TRUE(GiveKeyboard(dialog));
                                    QTest::mouseClick(&name, Qt::LeftButton);
                                    const auto popup = [] { return QApplication::activePopupWidget(); };
                                    if (!Eventually([&] { return Retype(name, "dir"), popup(); }))
                                        return dialog.reject();
                                    QTest::keyClick(popup()->windowHandle(), Qt::Key_Return);
                                });
                            // The chooser has closed by now. Its late Return has to wait until the
                            // Load dialog has the keyboard, and then press that dialog's button.
                            TypeAhead(chooser, {{Qt::Key_Return, {}}});
                            EXPECT_TRUE(GiveKeyboard(load));
                            TypeAhead(load.windowHandle(), {{Qt::Key_W, kCtrl}, {Qt::Key_Space, {}}});
                            // Reached with the dialog still open if Return got lost. Closing it
                            // lets the checks below fail instead of leaving the test waiting.
                            if (load.isVisible())
                                load.reject();
                        });
    EXPECT_THAT(ReadFile(folder / "dir.vdl"), HasSubstr("\ncuebrick,KONAMI,"));
    // The keys held for the player are handed on as its window gets the keyboard, so this comes
    // before waiting for a command.
    EXPECT_TRUE(GiveKeyboard(*frame));
    EXPECT_EQ(AwaitCommands(1), (Entries{{kCuebrick, 5}}));
    // Ctrl+W came through with its modifier and switched the WAV file on.
    EXPECT_TRUE(Action("WAVfile").isChecked());
}

// The player keeps its message boxes and its other dialogs after they close, hidden, and their windows pass on the keys
// typed just after the key that closed them.
TEST_F(ViewTest, KeysTypedAheadOfAMessageBoxOrASettingDialogsCloseReachTheWindowsBelow) {
    Launch();
    Load(kQuarth);
    QPointer<QWindow> setting;
    WithDialog<QDialog>(
        [&] { Action("SystemSetting").trigger(); },
        [&](QDialog& dialog) {
            setting = dialog.windowHandle();
            // A port that the dialog refuses, which is what brings the warning.
            Retype(Child<QLineEdit>(dialog, "port"), "0");
            QPointer<QWindow> warning;
            WithDialog<QMessageBox>([&] { Button(dialog, "OK").click(); },
                                    [&](QMessageBox& box) {
                                        warning = box.windowHandle();
                                        EXPECT_TRUE(GiveKeyboard(box));
                                        TypeAhead(warning, {{Qt::Key_Return, {}}});
                                    });
            // The warning is closed, so the digits are for the port field behind it and Return is
            // for the dialog's OK.
            TypeAhead(warning, {{Qt::Key_2, {}}, {Qt::Key_4, {}}, {Qt::Key_0, {}}, {Qt::Key_Return, {}}});
            EXPECT_TRUE(GiveKeyboard(dialog));
            if (dialog.isVisible())
                dialog.reject();
        });
    // The digits arrived in the order they were typed and were read as hex: 240 is 0x240.
    EXPECT_EQ(View().Settings().SBport, 0x240);
    // Held for the player from the closed setting dialog; it moves the selection from 5 to 6.
    TypeAhead(setting, {{Qt::Key_Right, {}}});

    EXPECT_TRUE(GiveKeyboard(*frame));
    QPointer<QWindow> question;
    WithDialog<QMessageBox>([&] { QTest::keyClick(&View(), Qt::Key_S, kCtrl | kShift); },
                            [&](QMessageBox& box) {
                                question = box.windowHandle();
                                EXPECT_TRUE(GiveKeyboard(box));
                                TypeAhead(question, {{Qt::Key_Escape, {}}});
                            });
    TypeAhead(question, {{Qt::Key_Space, {}}});
    EXPECT_TRUE(GiveKeyboard(*frame));
    // 6 shows that both keys came through and in order: Right from the setting dialog, then Space
    // from the question.
    EXPECT_EQ(AwaitCommands(1), (Entries{{kQuarth, 6}}));
}

// Here the completion list has closed as a name was picked in it, and the window system hands it the Return that
// opens the question "... already exists", and the keys after it. They were typed before the question was there, and
// must not answer it, nor may a key's release that the question gets. Only the keys typed after the answer go on.
TEST_F(ViewTest, KeysTypedAheadOfAQuestionDoNotAnswerIt) {
    folder.Write("dir.vdl", "kept");
    Launch("SelInfo_idLast=63\n");
    const auto answer = [&](QMessageBox& question, QWindow* list) {
        EXPECT_THAT(question.text().toStdString(), HasSubstr("dir.vdl already exists."));
        const CKeysReaching reaching(question);
        EXPECT_TRUE(GiveKeyboard(question));
        // Pressed at the list but released at the question, as happens when the keyboard changes
        // hands while a key is down.
        TypeAhead(list, {{Qt::Key_Y, {}}}, QTest::Press);
        // Keys that could each answer a message box: Return takes the default button, Space the
        // focused one, and Escape cancels.
        TypeAhead(list, {{Qt::Key_Return, {}}, {Qt::Key_Space, {}}, {Qt::Key_Escape, {}}});
        TypeAhead(question.windowHandle(), {{Qt::Key_Y, {}}}, QTest::Release);
        // Has to come before the Escape below, which is meant for the question and would be noted.
        EXPECT_THAT(reaching.keys, IsEmpty());
        EXPECT_TRUE(question.isVisible());
        // Typed at the question itself, so it counts as the answer, and the file is not
        // overwritten.
        TypeAhead(question.windowHandle(), {{Qt::Key_Escape, {}}});
    };

    WithDialog<QDialog>(
        [&] { Action("Load").trigger(); },
        [&](QDialog& load) {
            WithDialog<QFileDialog>(
                [&] {
                    QTest::mouseClick(&load, Qt::LeftButton, kCtrl, {2, 2});
                },
                [&](QFileDialog& dialog) {
                    dialog.setDirectory(folder.Path().c_str());
                    auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
                    EXPECT_TRUE(GiveKeyboard(dialog));
                    QTest::mouseClick(&name, Qt::LeftButton);
                    const auto popup = [] {
                        return qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
                    };
                    if (!Eventually([&] { return Retype(name, "dir"), popup(); }))
                        return dialog.reject();
                    QAbstractItemView& names = *popup();
                    // Picking a name closes the list, but its window object stays, and the next
                    // Return is sent to it.
                    QTest::mouseClick(names.viewport(), Qt::LeftButton, {},
                                      names.visualRect(names.model()->index(0, 0)).center());
                    EXPECT_EQ(name.text(), "dir.vdl");

                    QPointer<QWindow> question;
                    EXPECT_TRUE(WithDialog<QMessageBox>([&] { QTest::keyClick(names.windowHandle(), Qt::Key_Return); },
                                                        [&](QMessageBox& box) {
                                                            question = box.windowHandle();
                                                            answer(box, names.windowHandle());
                                                        }));
                    // Typed after the answer, so they go on to the file dialog: Ctrl+A selects the
                    // old name, X replaces it and Return saves under the new one, x.vdl.
                    TypeAhead(question, {{Qt::Key_A, kCtrl}, {Qt::Key_X, {}}, {Qt::Key_Return, {}}});
                    EXPECT_TRUE(GiveKeyboard(dialog));
                    if (dialog.isVisible())
                        dialog.reject();
                });
            load.reject();
        });
    EXPECT_EQ(ReadFile(folder / "dir.vdl"), "kept");
    EXPECT_THAT(ReadFile(folder / "x.vdl"), HasSubstr("\ncuebrick,KONAMI,"));
}

// Return typed ahead of a warning's close presses DeviceSetting's OK again, which brings the same warning anew: the
// Space typed after that Return must not answer it. The box that the new one replaces goes only once Qt is done with
// it.
TEST_F(ViewTest, AKeyTypedAheadDoesNotAnswerTheWarningThatTheKeyBeforeItBrings) {
    Launch();
    bool warnedAgain = false, stayed = false;
    WithDialog<QDialog>(
        [&] { Action("DeviceSetting").trigger(); },
        [&](QDialog& dialog) {
            // An interval that OK refuses with a warning, and refuses again as long as the field
            // is unchanged.
            Retype(Child<QLineEdit>(dialog, "Timer Interval"), "0");
            QPointer<QWindow> warning;
            WithDialog<QMessageBox>([&] { Button(dialog, "OK").click(); },
                                    [&](QMessageBox& box) {
                                        warning = box.windowHandle();
                                        EXPECT_TRUE(GiveKeyboard(box));
                                        TypeAhead(warning, {{Qt::Key_Return, {}}});
                                    });
            // Return is for the setting dialog behind, where it presses OK. Space follows before
            // the second warning exists.
            TypeAhead(warning, {{Qt::Key_Return, {}}, {Qt::Key_Space, {}}});

            QTimer watch; // for the warning that the held Return brings, inside the handing on of the keyboard
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // GiveKeyboard runs the event loop, so the timer can fire again while this
                // function is still at work; the flag keeps that call out.
                if (!box || warnedAgain)
                    return;
                warnedAgain = true;
                EXPECT_TRUE(GiveKeyboard(*box));
                // Read once the keyboard has been handed over, when a Space passed on by mistake
                // would have closed the box.
                stayed = box->isVisible();
                box->reject();
            });
            watch.start(1);
            EXPECT_TRUE(GiveKeyboard(dialog));
            // The warning may come a little after the dialog has the keyboard, so the timer is
            // kept running until it has been seen.
            EXPECT_TRUE(Eventually([&] { return warnedAgain; }));
            watch.stop();
            if (dialog.isVisible())
                dialog.reject();
        });
    // False as well if no second warning came.
    EXPECT_TRUE(stayed);
}

TEST_F(ViewTest, BackgroundIsTheSetsOwnBitmapOrTheChosenOne) {
    // As most programs write it today: the pixels do not follow the header at once.
    std::string withGap = Bitmap(Qt::red).insert(54, 68, '\x55');
    // Byte 10 of a BMP holds the offset of the pixels, here 54 + 68 = 122 instead of the usual 54.
    // A reader that took the pixels from right after the header would get the filler 0x55, a grey,
    // and not red.
    withGap[10] = 54 + 68;
    folder.Write("bitmap/usual.bmp", withGap);
    // In capitals, while the title's name is in small letters: the match must not depend on case.
    folder.Write("bitmap/QUARTH.BMP", Bitmap(Qt::green));
    Launch("Bitmap=usual.bmp\nBGSyncRomname=1\n");
    EXPECT_EQ(Backdrop(), Qt::red);
    Load(kQuarth);
    EXPECT_EQ(Backdrop(), Qt::green);
    Load(kCuebrick);
    // This title has no bitmap of its own and falls back to the chosen one.
    EXPECT_EQ(Backdrop(), Qt::red);

    const std::string good = Bitmap(Qt::blue);
    // The files are cut inside the first header, cut one byte short of both headers' 54, of
    // another format, and with the width and height at bytes 18 to 25 replaced by a huge size.
    for (const auto& [file, message] : std::initializer_list<std::pair<std::string, const char*>>{
             {good.substr(0, 10), "Can't Read BitmapHeader:usual.bmp"},
             {good.substr(0, 53), "Can't Read BitmapHeader:usual.bmp"},
             {"GIF89a and some more", "usual.bmp is not BMP Format."},
             {std::string(good).replace(18, 8, 8, '\x7F'), "usual.bmp is not BMP Format."}}) {
        folder.Write("bitmap/usual.bmp", file);
        // Closing a title reads the chosen bitmap again, which is how the damaged file gets looked
        // at.
        View().OnCloseTitle();
        EXPECT_THAT(Messages(), ElementsAre(message));
        // A file that can't be used leaves the picture as it was; blue or the plain colour would
        // show otherwise.
        EXPECT_EQ(Backdrop(), Qt::red);
    }

    Launch("Bitmap=gone.bmp\n");
    EXPECT_THAT(Messages(), ElementsAre("Can't Open Bitmap:gone.bmp"));
    // With no earlier picture to keep, the backdrop is the plain colour.
    EXPECT_EQ(Backdrop(), QColor(0, 0, 32));
}

TEST_F(ViewTest, LoadLogHoldsTheTitlesThatStart) {
    board.needsRom = true;
    // Files for two titles alone, so that these start and others, such as combatsc, fail for want
    // of a ROM.
    folder.Write("roms/quarth/tone.bin", "1234");
    folder.Write("roms/cuebrick/tone.bin", "12345");
    Launch("RomsDir=roms\nZipRomsDir=\n");
    Load(kQuarth);
    AnswerLoadLog(QMessageBox::No);
    EXPECT_TRUE(View().HasHost());

    // Making the log starts the titles one after another, so the loaded title is given up for it;
    // No above left it in place.
    AnswerLoadLog(QMessageBox::Yes);
    EXPECT_FALSE(View().HasHost());
    EXPECT_THAT(QString::fromStdString(ReadFile(folder / "loadlog.rlg")).split('\n'),
                ElementsAre(testing::Truly([](const QString& line) { return line.contains("cuebrick"); }),
                            testing::Truly([](const QString& line) { return line.contains("quarth"); }), ""));
    EXPECT_THAT(Messages(), testing::Contains("Board Init Fail [combatsc]."));

    std::filesystem::remove(folder / "loadlog.rlg");
    // A directory of the same name keeps the log from being written.
    std::filesystem::create_directory(folder / "loadlog.rlg");
    AnswerLoadLog(QMessageBox::Yes);
    EXPECT_THAT(Messages(), ElementsAre("Can't write file.loadlog.rlg"));
}

TEST(LevelMeter, LightsASegmentForEverySixteenthOfTheSmoothedPeak) {
    const ColorSettings colors;
    CLevelMeter meter;
    const auto columns = [&] {
        QImage image(CLevelMeter::kWidth, 24, QImage::Format_RGB32); // a row of pixels for each segment
        QPainter painter(&image);
        meter.Draw(painter, image.height(), colors);
        std::string text;
        for (const int x : {3, 13}) {
            // Sixteen rows of segments from the lowest, at 19, up to 4, so the text reads from
            // quiet to loud. The left bar is at x 3 and the right one at 13.
            for (int y = 19; y >= 4; --y) {
                const QColor color = image.pixelColor(x, y);
                text += color == QColor(0, 180, 0) ? 'g' : color == Qt::yellow ? 'y' : color == Qt::red ? 'r' : '.';
            }
            text += '|';
        }
        return text;
    };
    // Silence on an empty meter changes nothing, and the result says so.
    EXPECT_FALSE(meter.Update(0));
    EXPECT_EQ(columns(), "................|................|");
    // The low 16 bits are the left peak and the high 16 bits the right one.
    EXPECT_TRUE(meter.Update(32767 << 16 | 2048));
    // Full level lights 12 of the 16 segments at first, as the smoothed value has yet to catch up.
    EXPECT_EQ(columns(), "g...............|gggggggggggy....|");
    meter.Update(32767 << 16 | 2048);
    // The same peaks once more bring the right bar to the top: 11 green, 3 yellow and 2 red.
    EXPECT_EQ(columns(), "gg..............|gggggggggggyyyrr|");
}

} // namespace
} // namespace vorna::test
