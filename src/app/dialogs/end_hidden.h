#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

namespace vorna {

// Ends a dialog as QDialog::done() does, but only hides it, as Qt did before 6.3. Since then done() closes the dialog,
// which destroys its window: the keys that the window system had already handed to that window, pressed just after
// the one that ended the dialog, then reach no widget at all. A hidden window passes them on (CTypeAhead).
// Beside the window, what done() does and this does not: delete a dialog shown with WA_DeleteOnClose (exec() still
// deletes its own), and tell the application that a window has closed, which may end it with the last one.
inline void EndHidden(QDialog& dialog, int result) {
    dialog.setResult(result);
    dialog.hide(); // which also ends exec()
    if (result == QDialog::Accepted)
        emit dialog.accepted();
    else if (result == QDialog::Rejected)
        emit dialog.rejected();
    emit dialog.finished(result);
}

// A dialog that ends hidden.
template <typename Dialog>
class CEndsHidden : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override { EndHidden(*this, result); }
};

// The last dialog that its owner opened, kept until the owner opens the next: the window system may have handed the
// keys pressed just after the one that closed it to its window, and they reach no widget once that is gone.
class CLastDialog {
public:
    CLastDialog() = default;
    ~CLastDialog() { delete m_pDialog; }
    CLastDialog(const CLastDialog&) = delete;
    CLastDialog& operator=(const CLastDialog&) = delete;

    // Makes a dialog, in place of the last. A key typed ahead may open it while Qt still works on the last one, which
    // is handing the keyboard on, so that one goes once Qt is back in the event loop.
    template <typename Dialog, typename... Args>
    Dialog& Open(Args&&... args) {
        if (m_pDialog)
            m_pDialog->deleteLater();
        auto* dialog = new Dialog(std::forward<Args>(args)...);
        m_pDialog = dialog;
        return *dialog;
    }

private:
    QPointer<QDialog> m_pDialog; // which its parent may delete first
};

} // namespace vorna
