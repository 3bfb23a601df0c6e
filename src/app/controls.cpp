#include "app/controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

namespace vorna {

QLayout* CreateOkCancel(QDialog* dialog, Qt::Orientation orientation) {
    auto* ok = new QPushButton("OK", dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QPushButton* cancel = CreateButton("Cancel");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* layout = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    if (orientation == Qt::Vertical)
        layout->addStretch();
    return layout;
}

QPushButton* CreateButton(const QString& text) {
    auto* button = new QPushButton(text);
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
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(text) + kFrameAndMargins);
}

} // namespace vorna
