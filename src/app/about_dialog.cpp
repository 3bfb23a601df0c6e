/*
 * Lays out a small dialog of fixed size with the window icon, two lines of text and an OK button
 * that closes it.
 */
#include "app/about_dialog.h"

#include "app/qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vorna {

CAboutDialog::CAboutDialog(QWidget* parent) : CEndsHidden(parent) {
    setWindowTitle("VORNA");
    setFont(FixedPitchFont(11));

    // The widgets are created without a parent; adding them to the dialog's layout makes the
    // dialog own and delete them.
    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(48));
    auto* ok = new QPushButton("OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(new QLabel("<b>Vorna " VORNA_VERSION "</b>"), 0, 1);
    layout->addWidget(new QLabel("Arcade game music, played on emulated sound boards"), 1, 1);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
}

} // namespace vorna
