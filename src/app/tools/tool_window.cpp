#include "app/tools/tool_window.h"

#include "app/controls.h"
#include "app/qt_text.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

namespace vorna {

CToolWindow::CToolWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
}

// A hidden window has no decoration. If it was moved or resized meanwhile, Qt would give its corner to the inside, and
// the title bar would come back above it, over the window there.
void CToolWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        windowHandle()->setFramePosition(pos());
}

CStripWindow::CStripWindow(const QString& title, QWidget* parent) : CToolWindow(title, parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(2);
    column->addStrut(360); // as wide as most strips: a window placed beside the empty one is not covered later
    adjustSize();
}

// Hidden and shown again in one go, the window would flicker, and lose its place before the window manager had
// answered.
void CStripWindow::Detach() {
    DestroyStrips();
    m_bAttached = false;
    QTimer::singleShot(0, this, [this] { ShowAll(isVisible()); });
}

void CStripWindow::SetStrips(const std::vector<QWidget*>& strips) {
    DestroyStrips();
    for (QWidget* strip : strips) {
        layout()->addWidget(strip);
        strip->show();
    }
    layout()->activate();
    m_bAttached = true;
}

void CStripWindow::DestroyStrips() {
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// The user cannot close the window, but it does not hold up a program that is ending.
void CStripWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(!event->spontaneous());
}

QBoxLayout* CreateStripRow(QWidget* strip) {
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins({});
    row->setSpacing(4);
    return row;
}

QLineEdit* CreateStripField(const QString& text, const QString& widest) {
    auto* field = new QLineEdit(text);
    field->setFont(FixedPitchFont(11));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    FitEditTo(field, widest);
    return field;
}

} // namespace vorna
