/*
 * Starts the player in a temporary folder and gives tests access to its windows, menus and panel.
 * Launch writes vorna.ini and hands over to Relaunch, which builds the frame with a factory for
 * tone boards. Those boards share one command log, which AwaitCommands reads.
 */
#include "app/player_rig.h"

#include <QListWidget>
#include <QMenu>

namespace vorna::test {

bool Eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30'000);
}

CPlayerRig::CPlayerRig() {
    std::filesystem::current_path(folder.Path());
}

CPlayerRig::~CPlayerRig() {
    // The player must end while its folder is still the current one.
    frame.reset();
    std::filesystem::current_path(formerDirectory);
}

void CPlayerRig::Launch(const std::string& settings, bool shiftHeld) {
    frame.reset();
    folder.Write("vorna.ini", "[VORNA]\nWaveBufBlock=4\n" + settings);
    Relaunch(shiftHeld);
}

void CPlayerRig::Relaunch(bool shiftHeld) {
    const auto factory = [this](CBoardHost& host, int id) {
        // Without a board, the player sees a title that fails to start.
        return id == kBroken ? nullptr : std::make_unique<CToneBoard>(host, commands, board);
    };
    frame.emplace(PlayerSetup{folder.Path(), factory, shiftHeld});
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*frame));
}

void CPlayerRig::OpenPlayList(std::string_view text) {
    View().OpenPlayLists(std::array{folder.Write("playlist/list.ini", text)});
}

void CPlayerRig::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*frame));
    QTest::keyClick(frame->windowHandle(), key, modifiers);
}

QAction& CPlayerRig::Action(const QString& start) {
    for (QMenu* menu : frame->findChildren<QMenu*>())
        emit menu->aboutToShow();
    for (QAction* action : frame->findChildren<QAction*>()) {
        if (action->text().startsWith(start))
            return *action;
    }
    throw std::runtime_error("no action " + start.toStdString());
}

QWidget& CPlayerRig::ToolWindow(const QString& title) {
    for (QWidget* window : View().findChildren<QWidget*>()) {
        if (window->windowTitle() == title)
            return *window;
    }
    throw std::runtime_error("no window " + title.toStdString());
}

std::string CPlayerRig::Line(const QString& label) {
    for (const QString& line : View().PanelLines()) {
        // The value starts at column 12, whatever the label's length.
        if (line.startsWith(label))
            return line.mid(12).toStdString();
    }
    throw std::runtime_error("no line " + label.toStdString());
}

std::vector<std::string> CPlayerRig::Messages() {
    const auto& list = Child<QListWidget>(ToolWindow("MessageWindow"));
    std::vector<std::string> lines;
    for (int row = 0; row < list.count(); ++row)
        lines.push_back(list.item(row)->text().toStdString());
    return lines;
}

CCommandLog::Entries CPlayerRig::AwaitCommands(std::size_t count) {
    Eventually([&] { return commands.Read().size() >= count; });
    CCommandLog::Entries entries = commands.Read();
    // More may have arrived than asked for, and after a timeout less: with 2 of 3 logged, the
    // caller gets 2.
    entries.resize(std::min(count, entries.size()));
    return entries;
}

} // namespace vorna::test
