#pragma once

#include "app/dialogs/end_hidden.h"

#include <QMessageBox>

namespace vorna {

// Asks as QMessageBox's own functions do (warning(), question()...), with the same buttons and the same default, and
// gives the button that answered. The box ends hidden, and stays in `last` (see EndHidden).
QMessageBox::StandardButton ShowMessageBox(CLastDialog& last, QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace vorna
