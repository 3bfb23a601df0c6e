// The pictures lie on a grid of 16 by 16. Their colours stand out on a light toolbar and on a dark one.

#include "app/icons.h"

#include <QIconEngine>
#include <QPainter>

#include <initializer_list>

namespace vorna {

namespace {

constexpr int kGrid = 16;

constexpr QColor kNight(0x10, 0x14, 0x38);
constexpr QColor kSlate(0x5C, 0x6B, 0x80);
constexpr QColor kBlue(0x1E, 0x7F, 0xD0);
constexpr QColor kCyan(0x20, 0xC0, 0xE8);
constexpr QColor kGreen(0x22, 0x9E, 0x48);
constexpr QColor kRed(0xD6, 0x3C, 0x3C);
constexpr QColor kAmber(0xD4, 0x86, 0x12);
constexpr QColor kYellow(0xF6, 0xBE, 0x40);

using Points = std::initializer_list<QPointF>;

// Without a pen the shape ends exactly at its corners; an outline would widen it by half the pen's
// width.
void Fill(QPainter& painter, const QColor& color, Points corners) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners.begin(), static_cast<int>(corners.size()));
}

void FillRounded(QPainter& painter, const QColor& color, const QRectF& box, qreal radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(box, radius, radius);
}

// The width is in grid units, so lines grow with the picture: 2 pixels at a size of 16, 8 pixels
// at 64. Round caps reach one unit beyond the end points, which is why the strokes keep clear of
// the grid's edge.
void UsePen(QPainter& painter, const QColor& color) {
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Stroke(QPainter& painter, const QColor& color, Points points) {
    UsePen(painter, color);
    painter.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

// The bars of a level meter, hanging together as a V.
void DrawProgram(QPainter& painter) {
    FillRounded(painter, kNight, {0, 0, 16, 16}, 3);
    FillRounded(painter, kCyan, {1.5, 2.5, 2, 5}, 0.6);
    FillRounded(painter, kCyan, {4.25, 5, 2, 6}, 0.6);
    FillRounded(painter, kYellow, {7, 8.5, 2, 5.5}, 0.6);
    FillRounded(painter, kCyan, {9.75, 5, 2, 6}, 0.6);
    FillRounded(painter, kCyan, {12.5, 2.5, 2, 5}, 0.6);
}

// The back comes first, as the slanted front has to cover its lower part.
void DrawFolder(QPainter& painter) {
    Fill(painter, kAmber, {{1, 2}, {6, 2}, {8, 4}, {14, 4}, {14, 14}, {1, 14}});
    Fill(painter, kYellow, {{3.5, 7}, {16, 7}, {14, 14}, {1, 14}});
}

void DrawPlayList(QPainter& painter) {
    painter.fillRect(1, 2, 13, 2, kSlate);
    painter.fillRect(1, 6, 7, 2, kSlate);
    painter.fillRect(1, 10, 7, 2, kSlate);
    Fill(painter, kBlue, {{10, 6}, {16, 10.5}, {10, 15}});
}

void DrawCross(QPainter& painter) {
    Stroke(painter, kSlate, {{3.5, 3.5}, {12.5, 12.5}});
    Stroke(painter, kSlate, {{12.5, 3.5}, {3.5, 12.5}});
}

void DrawRoundArrow(QPainter& painter) {
    UsePen(painter, kBlue);
    // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock. This one runs
    // from 40 to 330 degrees and leaves a gap of 70 at the right, with the arrowhead at its upper
    // end.
    painter.drawArc(QRectF(2.5, 2.5, 11, 11), 40 * 16, 290 * 16);
    Fill(painter, kBlue, {{14.5, 1}, {14.5, 7}, {8.5, 7}});
}

void DrawFallingBars(QPainter& painter) {
    // Top and height add up to 14 for each bar, so they share a base line: the first is 12 high
    // from 2, the last 3 high from 11.
    for (int bar = 0; bar < 4; ++bar)
        painter.fillRect(1 + 4 * bar, 2 + 3 * bar, 3, 12 - 3 * bar, kAmber);
}

// The bar of the minus is drawn in both cases; the plus only adds an upright that crosses it at
// its middle, (13, 8).
void DrawSpeaker(QPainter& painter, bool plus) {
    Fill(painter, kSlate, {{0, 5}, {3, 5}, {8, 1.5}, {8, 14.5}, {3, 11}, {0, 11}});
    painter.fillRect(10, 7, 6, 2, kBlue);
    if (plus)
        painter.fillRect(12, 5, 2, 6, kBlue);
}

void DrawOpposedArrows(QPainter& painter) {
    Fill(painter, kBlue, {{1, 3}, {10, 3}, {10, 0.5}, {15, 4}, {10, 7.5}, {10, 5}, {1, 5}});
    // The first arrow mirrored from left to right and moved down by 8, so a change to one must be
    // made to the other.
    Fill(painter, kSlate, {{15, 11}, {6, 11}, {6, 8.5}, {1, 12}, {6, 15.5}, {6, 13}, {15, 13}});
}

// There is no default, so a compiler that checks enum switches can point out a new Picture that
// has no drawing yet.
void Draw(QPainter& painter, Picture picture) {
    switch (picture) {
    case Picture::Program: return DrawProgram(painter);
    case Picture::Load: return DrawFolder(painter);
    case Picture::PlayList: return DrawPlayList(painter);
    case Picture::Close: return DrawCross(painter);
    case Picture::Reset: return DrawRoundArrow(painter);
    case Picture::Start: return Fill(painter, kGreen, {{3, 1.5}, {14.5, 8}, {3, 14.5}});
    case Picture::Stop: return FillRounded(painter, kRed, {2, 2, 12, 12}, 1.5);
    case Picture::Fadeout: return DrawFallingBars(painter);
    case Picture::Previous: return Stroke(painter, kBlue, {{10.5, 2.5}, {5, 8}, {10.5, 13.5}});
    case Picture::Next: return Stroke(painter, kBlue, {{5.5, 2.5}, {11, 8}, {5.5, 13.5}});
    case Picture::VolumeDown: return DrawSpeaker(painter, false);
    case Picture::VolumeUp: return DrawSpeaker(painter, true);
    case Picture::SelectionMode: return DrawOpposedArrows(painter);
    }
}

// Gives Qt the picture at whatever size it asks for. Both ways in, paint() and pixmap(), end in
// Draw, and nothing is kept but the choice of picture.
class CPictureEngine final : public QIconEngine {
public:
    explicit CPictureEngine(Picture picture) : m_picture(picture) {}

private:
    QIconEngine* clone() const override { return new CPictureEngine(m_picture); }

    // These are sizes to suggest, not limits; pixmap() draws any other size just as well.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The pixmap is made in device pixels and then fitted into `rect`. At a ratio of 2, a
        // rectangle of 16 by 16 gets a pixmap of 32 by 32, so nothing is scaled up and blurred.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap canvas(size);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the grid onto the whole canvas, so the drawing functions need not know the size: on
        // 64 pixels, one unit is 4 pixels.
        painter.setWindow(0, 0, kGrid, kGrid);
        Draw(painter, m_picture);
        if (mode == QIcon::Disabled) {
            // SourceIn keeps the grey only where something has been drawn, in proportion to its
            // opacity. With the default mode the fill would tint the whole square, background
            // included.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(0, 0, kGrid, kGrid, QColor(128, 128, 128, 110));
        }
        return canvas;
    }

    const Picture m_picture;
};

} // namespace

QIcon MakeIcon(Picture picture) {
    // The icon takes ownership of the engine.
    return QIcon(new CPictureEngine(picture));
}

} // namespace vorna
