#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>

namespace vorna::test {

// The control of that type with that object name, if one is given.
template <typename Control>
Control& Child(const QObject& window, const QString& name = {}) {
    if (auto* control = window.findChild<Control*>(name))
        return *control;
    throw std::runtime_error("no control " + name.toStdString());
}

// Of several buttons with that text, the one so many after the first.
inline QAbstractButton& Button(const QWidget& window, const QString& text, int skip = 0) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == text && skip-- == 0)
            return *button;
    }
    throw std::runtime_error("no button " + text.toStdString());
}

inline void Choose(QComboBox& combo, const QString& text) {
    combo.setCurrentIndex(combo.findText(text));
}

inline void Retype(QLineEdit& edit, const QString& keys) {
    edit.clear();
    QTest::keyClicks(&edit, keys);
}

// Runs `action`, and hands the modal dialog that it opens to `answer`, which must close it. False if none opened.
template <typename Dialog>
bool WithDialog(const std::function<void()>& action, const std::function<void(Dialog&)>& answer) {
    bool opened = false;
    const QObject whileActing;
    QTimer::singleShot(0, &whileActing, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            opened = true;
            answer(*dialog);
        }
    });
    action();
    return opened;
}

// Presses OK, and gives the text of the message box that follows, if one does.
inline std::string PressOk(QDialog& dialog) {
    std::string complaint;
    WithDialog<QMessageBox>([&] { Button(dialog, "OK").click(); },
                            [&](QMessageBox& box) {
                                complaint = box.text().toStdString();
                                box.accept();
                            });
    return complaint;
}

} // namespace vorna::test
