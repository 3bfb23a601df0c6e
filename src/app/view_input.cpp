// The keys and the mouse of the view itself, and the commands that show the tool windows.

#include "app/view.h"

#include "app/dialogs/message_box.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace vorna {

namespace {

constexpr std::array KeyHelpLines = {
    "",
    "---- KEY FUNCTIONS ----",
    "Start:[SPACE] Stop:[ENTER] Fadeout:[CTRL]+[ENTER]",
    "Command Select:[LEFT][RIGHT]",
    "Select Mode Toggle:[TAB]",
    "Main Volume:[UP][DOWN]",
    "",
};

bool ConfirmLoadLog(CLastDialog& last, QWidget* parent) {
    return ShowMessageBox(last, QMessageBox::Question, parent, "???", "Make ALL ROMLOAD log.\nAre you sure?",
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

// Gives 0 for no modifier, 1 for Shift, 2 for Ctrl and 3 for both, which is the index into
// kVolumeSteps and kCommandSteps: Ctrl with the up key raises the volume by 10. Both tables need
// four entries in this order.
int CVornaView::GetModifierIndex() {
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    return held.testFlag(Qt::ShiftModifier) + 2 * held.testFlag(Qt::ControlModifier);
}

void CVornaView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held & Qt::AltModifier) // those keys are the menu bar's
        return QWidget::keyPressEvent(event);

    switch (event->key()) {
    // Qt reports Shift+Tab as Key_Backtab.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return OnSelModeToggle();
    case Qt::Key_Return:
    case Qt::Key_Enter: return held & Qt::ControlModifier ? OnFadeout() : OnStop();
    case Qt::Key_Space: return OnStart();
    case Qt::Key_Left: return OnCommandIndexDec();
    case Qt::Key_Right: return OnCommandIndexInc();
    case Qt::Key_Up: return OnVolumeUp();
    case Qt::Key_Down: return OnVolumeDown();
    case Qt::Key_S:
        // Both modifiers must be held before the question is asked, for MakeLoadLog closes the
        // current title. S without them is swallowed here.
        if (held.testFlags(Qt::ControlModifier | Qt::ShiftModifier) && ConfirmLoadLog(m_lastDialog, this))
            MakeLoadLog();
        return;
    default: return QWidget::keyPressEvent(event);
    }
}

void CVornaView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        OnStop();
}

void CVornaView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        HasHost() ? OnStart() : OnLoad();
}

// One step for each event, however far the wheel has turned.
void CVornaView::wheelEvent(QWheelEvent* event) {
    const int distance = event->angleDelta().y();
    if (distance == 0) // sideways
        return;
    // The handlers read the modifiers themselves, so Shift and Ctrl enlarge the step of the wheel
    // as they do for the keys.
    if (event->buttons() & Qt::MiddleButton)
        distance > 0 ? OnVolumeUp() : OnVolumeDown();
    else
        distance > 0 ? OnCommandIndexInc() : OnCommandIndexDec();
}

// ---- Tool windows ----

void CVornaView::OnKeyFunction() {
    for (const char* line : KeyHelpLines)
        AddMessage(line, true);
}

void CVornaView::OnMessageWindow() {
    // Goes by what is on screen, not by the stored setting, which may differ if the window was
    // hidden in another way.
    m_settings.ViewMessage = !m_messageWindow.isVisible();
    m_messageWindow.setVisible(m_settings.ViewMessage);
    // The shown window can take the keyboard, so the view takes it back for its own keys.
    activateWindow();
    setFocus();
}

void CVornaView::OnMixingWindow() {
    // InitBoard shows the window by the same setting, so the choice holds for the next title.
    Flip(m_settings.ViewTrack);
    m_mixingWindow.ShowAll(m_settings.ViewTrack);
}

void CVornaView::OnChannelWindow() {
    Flip(m_settings.ViewMute);
    m_channelWindow.ShowAll(m_settings.ViewMute);
}

} // namespace vorna
