/*
 * Helpers that create and style the small controls used by dialogs and windows. The buttons and
 * boxes come back without a parent, and belong to a widget once the caller adds them to its
 * layout.
 */
#include "app/controls.h"

#include "app/qt_text.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

namespace vorna {

// The result is not yet installed on the dialog, so the caller has to add it to a layout of its
// own.
QLayout* CreateOkCancel(QDialog* dialog, Qt::Orientation orientation) {
    auto* ok = new QPushButton("OK", dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QPushButton* cancel = CreateButton("Cancel");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    // The stretch takes up spare height, so that the buttons stay together at the top.
    if (orientation == Qt::Vertical)
        layout->addStretch();
    return layout;
}

QPushButton* CreateButton(const QString& text) {
    auto* button = new QPushButton(text);
    // Push buttons in a dialog are auto-default in Qt, and would take over Enter from the default
    // button when focused.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* CreateCheckBox(const QString& text, bool checked) {
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    return box;
}

void FitEditTo(QWidget* edit, const QString& text) {
    constexpr int kFrameAndMargins = 16;
    // The width is measured in the edit's present font, so a font must be set before this call.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(text) + kFrameAndMargins);
}

void ApplyColors(QWidget* control, const ColorSettings& colors) {
    QPalette colored;
    QPalette plain;
    const auto set = [&](u32 color, std::initializer_list<QPalette::ColorRole> roles) {
        for (const QPalette::ColorRole role : roles) {
            colored.setColor(role, ToQColor(color));
            plain.setColor(role, QApplication::palette().color(role));
        }
    };
    set(colors.ColBack, {QPalette::Base, QPalette::Button, QPalette::HighlightedText});
    set(colors.ColText, {QPalette::Text, QPalette::ButtonText, QPalette::Highlight});
    // Children inherit this palette, which is why the scroll bars need the application's colours
    // set on them explicitly. Only bars that exist by now are found.
    control->setPalette(colored);

    // On a dark background their arrows and handles could not be seen.
    for (QScrollBar* bar : control->findChildren<QScrollBar*>())
        bar->setPalette(plain);
}

} // namespace vorna
