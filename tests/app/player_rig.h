#pragma once

#include "app/main_frame.h"
#include "app/tone_board.h"
#include "app/widget_driver.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <optional>

namespace vorna::test {

// Lets the windows work until the condition holds. False if it has not done so in half a minute.
bool Eventually(const std::function<bool()>& condition);

// The whole player in a folder of its own, with a tone board for every title.
class CPlayerRig : public testing::Test {
protected:
    static constexpr int kQuarth = 40;
    static constexpr int kCuebrick = 63;
    static constexpr int kBroken = 18; // "thndcros", whose board does not start
    static constexpr int kStop = CCommandLog::kStop;

    CPlayerRig();
    ~CPlayerRig() override;

    // `settings` are lines for vorna.ini.
    void Launch(const std::string& settings = "", bool shiftHeld = false);
    void Relaunch(bool shiftHeld = false);

    CVornaView& View() { return frame->View(); }
    void Load(int titleId) { View().LoadTitle(*TitleTable_GetRecord(titleId)); }
    void OpenPlayList(std::string_view text);

    // As the window system delivers it, so accelerators work too.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // The menu item or toolbar button whose text starts so, as it is once the menus have been opened.
    QAction& Action(const QString& start);
    QWidget& ToolWindow(const QString& title);

    // What follows the label on a line of the panel.
    std::string Line(const QString& label);
    std::vector<std::string> Messages();

    // The first so many things that reached the boards.
    CCommandLog::Entries AwaitCommands(std::size_t count);

    const std::filesystem::path formerDirectory = std::filesystem::current_path();
    CTempFolder folder;
    CToneBoard::Options board;
    CCommandLog commands;
    std::optional<CMainFrame> frame;
};

} // namespace vorna::test
