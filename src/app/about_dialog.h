/*
 * Declares the about box, which its constructor sets up completely.
 */
#pragma once

#include "app/dialogs/end_hidden.h"

namespace vorna {

class CAboutDialog final : public CEndsHidden<QDialog> {
public:
    explicit CAboutDialog(QWidget* parent);
};

} // namespace vorna
