#include "app/dialogs/message_box.h"

#include <QPushButton>
#include <QWindow>

namespace vorna {

namespace {

// A button ends a message box through a close of its own, which destroys its window, rather than through done(). So
// the box hides as the button is clicked, and its window does not hear of the close that follows.
class CMessageBox final : public QMessageBox {
public:
    CMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(icon, title, text, NoButton, parent) {
        connect(this, &QMessageBox::buttonClicked, this, [this] {
            m_bEnding = true;
            hide();
        });
    }

private:
    void showEvent(QShowEvent* event) override {
        m_bEnding = false;
        windowHandle()->installEventFilter(this);
        QMessageBox::showEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != windowHandle() || event->type() != QEvent::Close || !m_bEnding)
            return QMessageBox::eventFilter(watched, event);
        m_bEnding = false;
        return true;
    }

    bool m_bEnding = false; // a button has been clicked
};

} // namespace

QMessageBox::StandardButton ShowMessageBox(CLastDialog& last, QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
    auto& box = last.Open<CMessageBox>(icon, title, text, parent);
    // In the order of their values; without a default, the first that accepts is it.
    for (uint button = QMessageBox::FirstButton; button <= QMessageBox::LastButton; button <<= 1) {
        if (!buttons.testFlag(QMessageBox::StandardButton(button)))
            continue;
        QPushButton* added = box.addButton(QMessageBox::StandardButton(button));
        if (!box.defaultButton() &&
            (defaultButton == QMessageBox::NoButton ? box.buttonRole(added) == QMessageBox::AcceptRole
                                                    : button == uint(defaultButton)))
            box.setDefaultButton(added);
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace vorna
