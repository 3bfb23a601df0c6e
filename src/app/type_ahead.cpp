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

// Qt gives a key from the window system to no window behind a dialog, unless a popup is open.
bool IsBlocked(const QWidget& target) {
    const QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || QApplication::activePopupWidget())
        return false;
    for (const QWidget* widget = &target; widget; widget = widget->parentWidget()) {
        if (widget == dialog)
            return false;
    }
    return true;
}

// The same for a press, its repeats and its release, though the modifiers held may change in between.
std::uint64_t KeyOf(const QKeyEvent& key) {
    if (key.nativeScanCode() != 0)
        return std::uint64_t{key.nativeScanCode()} << 32;
    return static_cast<std::uint32_t>(key.key());
}

bool IsRelease(const QKeyEvent& key) {
    return key.type() == QEvent::KeyRelease && !key.isAutoRepeat();
}

} // namespace

CTypeAhead::CTypeAhead() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &CTypeAhead::OnFocusWindowChanged);
}

CTypeAhead::~CTypeAhead() {
    qApp->removeEventFilter(this);
}

// A key from the window system reaches the window first, and only then the widget that has the focus. A window hears
// that it is shown before it can get the keyboard, and that it is hidden after it has lost it.
bool CTypeAhead::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide) {
        auto* window = qobject_cast<QWindow*>(receiver);
        if (!window)
            return false;
        Stamp(*window, type == QEvent::Show);
        if (type == QEvent::Hide && !m_keys.empty()) // the dialog that blocked may have closed
            QMetaObject::invokeMethod(this, &CTypeAhead::Replay, Qt::QueuedConnection);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (!window || !event->spontaneous())
        return false;

    const auto& key = static_cast<const QKeyEvent&>(*event);
    const auto press = m_presses.find(KeyOf(key));
    if (press != m_presses.end() && (type == QEvent::KeyRelease || key.isAutoRepeat())) {
        if (press->second.waiting)
            Hold(key, 0, false);
        else
            Follow(key);
        return true;
    }
    if (window->isVisible()) {
        if (press != m_presses.end() && !press->second.waiting) // pressed anew
            m_presses.erase(press);
        return false;
    }
    if (type == QEvent::KeyRelease) // of a press that the window took while it was shown
        return true;
    const auto times = m_windows.find(window);
    Hold(key, times == m_windows.end() ? m_now : times->second.hidden, true);
    return true;
}

void CTypeAhead::Stamp(QWindow& window, bool shown) {
    const auto [times, added] = m_windows.try_emplace(&window);
    if (added)
        connect(&window, &QObject::destroyed, this, [this, gone = &window] { m_windows.erase(gone); });
    (shown ? times->second.shown : times->second.hidden) = ++m_now;
}

bool CTypeAhead::OpenedAfter(const QWidget* widget, Moment moment) const {
    if (!widget)
        return false;
    const auto times = m_windows.find(widget->window()->windowHandle());
    return times != m_windows.end() && times->second.shown > moment;
}

void CTypeAhead::Hold(const QKeyEvent& key, Moment typedBefore, bool decides) {
    if (decides)
        m_presses[KeyOf(key)] = {};
    m_keys.push_back({std::unique_ptr<QKeyEvent>(key.clone()), typedBefore, decides});
    if (HasKeyboard(QGuiApplication::focusWindow()))
        Replay();
}

// Sends a key where its press went, if that still is.
void CTypeAhead::Follow(const QKeyEvent& key) {
    const auto press = m_presses.find(KeyOf(key));
    if (press == m_presses.end())
        return;
    const QPointer<QWidget> target = press->second.target;
    if (IsRelease(key))
        m_presses.erase(press);
    if (target) {
        const std::unique_ptr<QKeyEvent> copy(key.clone());
        QApplication::sendEvent(target, copy.get());
    }
}

void CTypeAhead::OnFocusWindowChanged(QWindow* window) {
    if (!window) {
        m_keys.clear();
        for (auto& [key, press] : m_presses) {
            if (press.waiting)
                press = {.waiting = false}; // and so are its release and its repeats
        }
    } else if (HasKeyboard(window)) {
        Replay();
    }
}

// Sent, rather than delivered by the window system, a key tries the accelerators of the active window first. A key may
// open a dialog and wait for it to close: the keys typed after it were typed before that dialog opened, and are dropped
// as soon as it has the keyboard.
void CTypeAhead::Replay() {
    while (!m_keys.empty() && HasKeyboard(QGuiApplication::focusWindow())) {
        HeldKey& front = m_keys.front();
        if (front.decides) {
            QWidget* target = KeyboardTarget();
            const bool late = !target || OpenedAfter(target, front.typedBefore) ||
                              OpenedAfter(QApplication::activeModalWidget(), front.typedBefore);
            if (!late && IsBlocked(*target))
                return;
            m_presses[KeyOf(*front.event)] = {.waiting = false, .target = late ? nullptr : target};
        }
        const HeldKey key = std::move(front);
        m_keys.pop_front();
        Follow(*key.event);
    }
}

} // namespace vorna
