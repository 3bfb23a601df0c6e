/*
 * Loads a BMP file and paints it stretched over an area. Loading checks the file step by step and
 * replaces the current bitmap only at the end, so each early return leaves it alone. Drawing keeps
 * the stretched copy and makes a new one only when the size in device pixels changes.
 */
#include "app/background.h"

#include "common/text.h"
#include "files/user_files.h"
#include "platform/paths.h"

#include <QPainter>

namespace vorna {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

} // namespace

std::filesystem::path CBackground::PathOf(const std::string& name) const {
    return ResolvePath("bitmap/" + name, m_programDirectory);
}

bool CBackground::HasBitmapFile(const std::string& name) const {
    return CanOpen(PathOf(name));
}

void CBackground::LoadBitmapFile(const std::string& name, CMessageSink& messages) {
    QImage bitmap;
    if (!name.empty()) {
        if (!HasBitmapFile(name))
            return messages.AddMessage(Format("Can't Open Bitmap:%s", name.c_str()), true);

        const std::vector<u8> file = ReadWholeFile(PathOf(name)).value_or(std::vector<u8>());
        // A file of 20 bytes without "BM" is reported as another format, while one of 20 bytes
        // with it, or one of 5 bytes, has an unreadable header.
        const bool isOtherType = file.size() >= kFileHeaderSize && (file[0] != 'B' || file[1] != 'M');
        if (!isOtherType && file.size() < kFileHeaderSize + kInfoHeaderSize)
            return messages.AddMessage(Format("Can't Read BitmapHeader:%s", name.c_str()), true);
        if (isOtherType || !bitmap.loadFromData(file.data(), static_cast<int>(file.size()), "BMP"))
            return messages.AddMessage(Format("%s is not BMP Format.", name.c_str()), true);
    }
    m_bitmap = bitmap;
    // Draw compares only sizes, so without this it would go on showing the old bitmap until the
    // next resize.
    m_stretched = {};
}

void CBackground::Draw(QPainter& painter, const QRect& area, const QColor& plainColor) {
    painter.fillRect(area, plainColor); // a bitmap may be transparent
    if (m_bitmap.isNull())
        return;
    // An area of 400 by 300 at a ratio of 2 is scaled to 800 by 600, which keeps it sharp.
    const QSize pixels = area.size() * painter.device()->devicePixelRatio();
    if (m_stretched.size() != pixels)
        m_stretched = QPixmap::fromImage(m_bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(area, m_stretched);
}

} // namespace vorna
