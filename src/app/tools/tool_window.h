#pragma once

#include <QWidget>

#include <algorithm>
#include <vector>

class QBoxLayout;
class QLineEdit;

namespace vorna {

// A small window that floats beside the frame, its parent. It starts hidden, and showing it leaves the keyboard focus
// where it is.
class CToolWindow : public QWidget {
protected:
    CToolWindow(const QString& title, QWidget* parent);

private:
    void showEvent(QShowEvent* event) override;
};

// A tool window that is a stack of strips for the loaded board, and just large enough for them. Only the view shows and
// hides it.
class CStripWindow : public CToolWindow {
public:
    // Removes the strips, which are all that knows the host, and hides the window unless others follow at once.
    void Detach();

    // Without a host the window stays hidden.
    void ShowAll(bool show) { setVisible(show && m_bAttached); }

protected:
    CStripWindow(const QString& title, QWidget* parent);

    // Takes these strips in place of the old ones; the window counts as attached.
    void SetStrips(const std::vector<QWidget*>& strips);

private:
    void closeEvent(QCloseEvent* event) override;
    void DestroyStrips();

    bool m_bAttached = false;
};

// What strips are made of: a tight row, and read-only fields with room for the `widest` text of their column.
QBoxLayout* CreateStripRow(QWidget* strip);
QLineEdit* CreateStripField(const QString& text, const QString& widest);

// Of some records with a `name`; there is at least one.
QString LongestName(const auto& records) {
    return std::ranges::max_element(records, {}, [](const auto& record) { return record.name.size(); })->name;
}

} // namespace vorna
