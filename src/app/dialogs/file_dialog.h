#pragma once

#include <QApplication>
#include <QFileDialog>

namespace vorna {

// A file dialog that closes the completion list of its name field as it closes itself. Return in that list closes the
// dialog, but the list stays open until the dialog is destroyed, and it has the keyboard: the keys pressed meanwhile,
// while whoever opened the dialog works on the files, would be lost.
class CFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void done(int result) override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        QFileDialog::done(result);
    }
};

} // namespace vorna
