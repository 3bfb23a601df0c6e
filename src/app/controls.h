#pragma once

#include "common/player_settings.h"

#include <QString>

class QCheckBox;
class QDialog;
class QLayout;
class QPushButton;
class QWidget;

namespace vorna {

// "OK", which is the default button, and "Cancel", one above the other or side by side.
QLayout* CreateOkCancel(QDialog* dialog, Qt::Orientation orientation);

// A button that Enter does not press.
QPushButton* CreateButton(const QString& text);

QCheckBox* CreateCheckBox(const QString& text, bool checked);

// Leaves room in a one-line edit for this text, and no more.
void FitEditTo(QWidget* edit, const QString& text);

// Gives a control the text and background colours of the main window.
void ApplyColors(QWidget* control, const ColorSettings& colors);

} // namespace vorna
