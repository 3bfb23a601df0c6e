#pragma once

#include "app/dialogs/end_hidden.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace vorna {

// A file dialog that closes the completion list of its name field as it closes itself. Return in that list closes the
// dialog, but the list stays open until the dialog is destroyed, and it has the keyboard: the keys pressed meanwhile,
// while whoever opened the dialog works on the files, would be lost.
//
// Whoever opens one keeps it until the next opening: the window system may have handed the keys pressed just after
// the Return that closes it to its windows, the list's or its own, and they reach no widget once those are gone.
//
// It also takes a typed name as one in the folder that it shows. Qt looks for a folder of that name in the working
// directory instead, when it decides whether to add the default suffix and whether to go into the folder: with a
// folder "demo" where the player runs, "demo" was saved without its suffix, and "sub/" as "sub/.vdl".
class CFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        const QString typed = name ? name->text() : QString();
        // Several quoted names, a name from the home folder and ".." are Qt's to read.
        if (typed.isEmpty() || typed.contains('"') || typed.startsWith('~') || typed == ".." ||
            !QDir::isRelativePath(typed))
            return QFileDialog::accept();

        const QString folder = directory().absolutePath();
        name->setText(directory().absoluteFilePath(typed));
        QFileDialog::accept();
        if (isVisible())
            name->setText(directory().absolutePath() == folder ? typed : QString());
    }

    void done(int result) override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        EndHidden(*this, result); // QFileDialog::done() adds only what open() with a receiver needs
    }
};

} // namespace vorna
