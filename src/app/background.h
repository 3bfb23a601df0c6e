#pragma once

#include "common/message_sink.h"

#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <string>

class QPainter;

namespace vorna {

// What lies behind the view's text: a bitmap stretched to fit, or a plain colour.
class CBackground {
public:
    explicit CBackground(std::filesystem::path programDirectory) : m_programDirectory(std::move(programDirectory)) {}

    // Names are those of files in the folder "bitmap" of the program directory.
    bool HasBitmapFile(const std::string& name) const;

    // An empty name is no bitmap. After a failure, of which `messages` hears, the old background stays.
    void LoadBitmapFile(const std::string& name, CMessageSink& messages);

    void Draw(QPainter& painter, const QRect& area, const QColor& plainColor);

private:
    std::filesystem::path PathOf(const std::string& name) const;

    const std::filesystem::path m_programDirectory;
    QImage m_bitmap;
    QPixmap m_stretched; // to the size last drawn
};

} // namespace vorna
