#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

class QWindow;

namespace vorna {

// Keeps the keys that are typed ahead of a dialog's close for the window that has the keyboard next.
//
// The window system gives a key to the window that has the keyboard when the key is pressed, and a dialog keeps it
// after it has closed, until the window manager hands it to the window below. Keys pressed in between, such as Ctrl+W
// and Space a few milliseconds after the Return that takes a title from the Load dialog, reach the hidden dialog,
// which would do nothing with them. They wait here instead, and go to the next window to get the keyboard as if they
// had been pressed there, accelerators included. When the player loses the keyboard to no window of its own, they are
// dropped. (A key can reach a dialog only while its window exists: see EndHidden.)
//
// Such a key was typed before its window was hidden, and so before every window that has been shown since: it must
// not answer one of those, such as the question "... already exists" that the Return before it may have opened. It is
// dropped when such a window would get it, or when such a dialog is open; while a dialog that is older than it blocks
// the window that has the keyboard, it waits for that dialog to close. A key's repeats and its release go where its
// press went.
class CTypeAhead final : public QObject {
public:
    // Watches every key and every window of the application while it lives.
    CTypeAhead();
    ~CTypeAhead() override;
    CTypeAhead(const CTypeAhead&) = delete;
    CTypeAhead& operator=(const CTypeAhead&) = delete;

private:
    // Counts the showing and hiding of windows, which orders them against the keys.
    using Moment = std::uint64_t;

    struct Times {
        Moment shown = 0;
        Moment hidden = 0;
    };

    struct HeldKey {
        std::unique_ptr<QKeyEvent> event;
        Moment typedBefore = 0;
        bool decides = false; // a press, which decides where its repeats and its release go
    };

    // Of a press that waited here.
    struct Press {
        bool waiting = true;
        QPointer<QWidget> target; // none if it was dropped
    };

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void Stamp(QWindow& window, bool shown);
    bool OpenedAfter(const QWidget* widget, Moment moment) const;
    void Hold(const QKeyEvent& key, Moment typedBefore, bool decides);
    void Follow(const QKeyEvent& key);
    void OnFocusWindowChanged(QWindow* window);
    void Replay();

    Moment m_now = 0;
    std::unordered_map<const QWindow*, Times> m_windows;
    std::deque<HeldKey> m_keys;
    std::unordered_map<std::uint64_t, Press> m_presses;
};

} // namespace vorna
