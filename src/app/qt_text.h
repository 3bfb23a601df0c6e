#pragma once

#include "common/types.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

namespace vorna {

// Any text for display: read as UTF-8 where it is valid, else as code page 932. The way back is QString::toStdString.
QString ToQString(std::string_view bytes);

// The settings keep colours as 0x00BBGGRR.
QColor ToQColor(u32 color);
u32 FromQColor(const QColor& color);

// The system's fixed-pitch font, with characters so many pixels high.
QFont FixedPitchFont(int pixelSize);

} // namespace vorna
