/*
 * Converts text of uncertain encoding, stored colours and font sizes into their Qt counterparts.
 * ToQString tries UTF-8 first and falls back to code page 932, where bytes that do not convert
 * become replacement characters instead of failing the whole text.
 */
#include "app/qt_text.h"

#include <QFontDatabase>
#include <QStringDecoder>

#include <optional>

#include <iconv.h>

namespace vorna {

namespace {

// A text that was cut to a length may end in half a character, which does not count against it if the rest has shown
// that it is UTF-8.
std::optional<QString> FromUtf8(std::string_view bytes) {
    // The flag keeps a leading byte order mark as a character. Dropped, it would make the size
    // comparison below fail.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(bytes));
    const qsizetype used = text.toUtf8().size();
    // The decoder holds back an unfinished character without an error, so fewer bytes come back.
    // E3 81 82 E3 gives one character of three bytes and passes; 61 E3 gives only "a" and is
    // refused.
    const bool beyondAscii = used > text.size();
    if (decoder.hasError() || (used != std::ssize(bytes) && !beyondAscii))
        return std::nullopt;
    return text;
}

QString FromCodePage932(std::string bytes) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes.data(), std::ssize(bytes));

    // No byte becomes more than three.
    constexpr std::string_view kReplacement = "\uFFFD";
    std::string utf8(3 * bytes.size(), '\0');
    char* in = bytes.data();
    char* out = utf8.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = utf8.size();
    // iconv stops at a byte it cannot convert, with the pointers left there. Each round replaces
    // one such byte and goes on behind it.
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && inLeft > 0) {
        out += kReplacement.copy(out, kReplacement.size());
        outLeft -= kReplacement.size();
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    return QString::fromUtf8(utf8.data(), out - utf8.data());
}

} // namespace

QString ToQString(std::string_view bytes) {
    const auto text = FromUtf8(bytes);
    return text ? *text : FromCodePage932(std::string(bytes));
}

QColor ToQColor(u32 color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

u32 FromQColor(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

QFont FixedPitchFont(int pixelSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace vorna
