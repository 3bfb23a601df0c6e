#include "app/type_ahead.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace vorna {

namespace {

bool HasKeyboard(const QWindow* window) {
    return window && window->isVisible();
}

// Where Qt sends a key from the window system.
QWidget* KeyboardTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

} // namespace

CTypeAhead::CTypeAhead() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CTypeAhead::OnFocusWindowChanged);
}

CTypeAhead::~CTypeAhead() {
    qApp->removeEventFilter(this);
}

// A key from the window system reaches the window first, and only then the widget that has the focus.
bool CTypeAhead::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (!window || window->isVisible() || !event->spontaneous())
        return false;
    m_keys.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    if (HasKeyboard(QGuiApplication::focusWindow()))
        Replay();
    return true;
}

void CTypeAhead::OnFocusWindowChanged(QWindow* window) {
    if (!window)
        m_keys.clear();
    else if (HasKeyboard(window))
        Replay();
}

// Sent, rather than delivered by the window system, a key tries the accelerators of the active window first. A key may
// open a dialog and wait for it to close: the keys after it then go to that dialog, as soon as it has the keyboard.
void CTypeAhead::Replay() {
    while (!m_keys.empty() && HasKeyboard(QGuiApplication::focusWindow())) {
        const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
        m_keys.pop_front();
        if (QWidget* target = KeyboardTarget())
            QApplication::sendEvent(target, key.get());
    }
}

} // namespace vorna
