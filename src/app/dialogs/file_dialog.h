#pragma once

#include "app/dialogs/end_hidden.h"
#include "app/dialogs/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace vorna {

// A file dialog that closes the completion list of its name field as it closes itself. Return in that list closes the
// dialog, but the list stays open until the dialog is destroyed, and it has the keyboard: the keys pressed meanwhile,
// while whoever opened the dialog works on the files, would be lost.
//
// Whoever opens one keeps it until the next opening (CLastDialog), for the keys pressed just after the Return that
// closes it may have gone to its windows, the list's or its own. It asks Qt's questions, whether to replace a file and
// that a file is not there, in boxes of its own, which it keeps in the same way.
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
            return AcceptIfSure(typed);

        const QString folder = directory().absolutePath();
        name->setText(directory().absoluteFilePath(typed));
        AcceptIfSure(typed);
        if (isVisible())
            name->setText(directory().absolutePath() == folder ? typed : QString());
    }

    void done(int result) override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        EndHidden(*this, result); // QFileDialog::done() adds only what open() with a receiver needs
    }

private:
    // Asks what QFileDialog::accept() would ask, before it goes into a folder or ends the dialog.
    void AcceptIfSure(const QString& typed) {
        setOption(DontConfirmOverwrite);
        const QStringList files = selectedFiles();
        if (fileMode() == AnyFile && acceptMode() == AcceptSave && typed != ".." && !files.isEmpty()) {
            const QFileInfo file(files.first());
            if (file.exists() && !file.isDir() &&
                Warn(tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        if (fileMode() == ExistingFile || fileMode() == ExistingFiles) {
            for (const QString& name : files) {
                const QFileInfo file(name);
                if (file.isDir())
                    break;
                if (!file.exists()) {
                    const QString text = tr("%1\nFile not found.\nPlease verify the correct file name was given.");
                    Warn(text.arg(file.fileName()));
                    return;
                }
            }
        }
        QFileDialog::accept();
    }

    QMessageBox::StandardButton Warn(const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
        return ShowMessageBox(m_lastBox, QMessageBox::Warning, this, windowTitle(), text, buttons, defaultButton);
    }

    CLastDialog m_lastBox;
};

} // namespace vorna
