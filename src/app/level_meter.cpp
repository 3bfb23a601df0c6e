/*
 * Turns the packed peaks of two channels into counts of lit segments, and paints the columns from
 * those counts. Draw shows what the last Update left, and Update's result tells whether a repaint
 * is worthwhile.
 */
#include "app/level_meter.h"

#include "app/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace vorna {

namespace {

constexpr int kSegments = 16;
constexpr int kMargin = 4; // above and below
constexpr int kColumnWidth = 4;
constexpr std::array kColumnLefts = {3, 10};

// Segments count from the top.
u32 LitColor(int segment, const ColorSettings& colors) {
    if (segment < 2)
        return colors.ColLvlHi;
    return segment < 5 ? colors.ColLvlMid : colors.ColLvl;
}

} // namespace

bool CLevelMeter::Update(PackedLevel level) {
    const std::array before = m_litSegments;
    for (const int column : {0, 1}) {
        const int peak = level >> (16 * column) & 0xFFFF;
        // Three parts new peak, one part the one before. A steady 0x4000 stays 0x4000 and lights
        // 16384 * 16 / 32768 + 1 = 9 segments; any level above zero lights at least one.
        const int smoothed = (3 * peak + std::exchange(m_previousPeaks[column], peak)) / 4;
        m_litSegments[column] = smoothed > 0 ? smoothed * kSegments / 0x8000 + 1 : 0;
    }
    return m_litSegments != before;
}

void CLevelMeter::Draw(QPainter& painter, int height, const ColorSettings& colors) const {
    const int span = height - 2 * kMargin;
    if (span <= 0)
        return;
    const int segmentHeight = std::max(span / kSegments - 1, 1);
    for (const int column : {0, 1}) {
        for (int segment = 0; segment < kSegments; ++segment) {
            // Columns fill from the bottom: with a count of 1, only segment 15 is lit.
            const bool lit = kSegments - segment <= m_litSegments[column];
            painter.fillRect(kColumnLefts[column], kMargin + segment * span / kSegments, kColumnWidth, segmentHeight,
                             ToQColor(lit ? LitColor(segment, colors) : colors.ColLvlShadow));
        }
    }
}

} // namespace vorna
