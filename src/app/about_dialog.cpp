#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace vorna {

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("VORNA");

    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(48));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    layout->addWidget(icon, 0, 0, 2, 1);
    layout->addWidget(new QLabel("<b>Vorna " VORNA_VERSION "</b>"), 0, 1);
    layout->addWidget(new QLabel("Arcade game music, played on emulated sound boards"), 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

} // namespace vorna
