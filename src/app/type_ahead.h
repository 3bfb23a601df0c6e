#pragma once

#include <QKeyEvent>
#include <QObject>

#include <deque>
#include <memory>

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
class CTypeAhead final : public QObject {
public:
    // Watches every key of the application while it lives.
    CTypeAhead();
    ~CTypeAhead() override;
    CTypeAhead(const CTypeAhead&) = delete;
    CTypeAhead& operator=(const CTypeAhead&) = delete;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void OnFocusWindowChanged(QWindow* window);
    void Replay();

    std::deque<std::unique_ptr<QKeyEvent>> m_keys;
};

} // namespace vorna
