#pragma once

#include <QDialog>

namespace vorna {

class CAboutDialog final : public QDialog {
public:
    explicit CAboutDialog(QWidget* parent);
};

} // namespace vorna
