#pragma once

#include <QDialog>

namespace vorna {

// Ends a dialog as QDialog::done() does, but only hides it, as Qt did before 6.3. Since then done() closes the dialog,
// which destroys its window: the keys that the window system had already handed to that window, pressed just after
// the one that ended the dialog, then reach no widget at all. A hidden window passes them on (CTypeAhead).
inline void EndHidden(QDialog& dialog, int result) {
    dialog.setResult(result);
    dialog.hide(); // which also ends exec()
    emit dialog.finished(result);
    if (result == QDialog::Accepted)
        emit dialog.accepted();
    else if (result == QDialog::Rejected)
        emit dialog.rejected();
}

} // namespace vorna
