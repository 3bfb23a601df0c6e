/*
 * Places three tool windows around the frame and carries them along when it moves. Arrange and
 * Reset both end in PlaceBelow, which records the frame's position; until then Follow does
 * nothing. Follow works with offsets measured when a drag begins, and RestorePlace decides whether
 * a saved rectangle can still be shown.
 */
#include "app/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vorna {

namespace {

constexpr int kMaxCoordinate = 0x7FFF; // of the X protocol
constexpr int kChannelWindowGap = 16;

// Moves of the frame that come closer together than this are one drag.
constexpr int kDragPauseMs = 250;

} // namespace

WindowRect PlaceOf(const QWidget& window) {
    return {.top = window.y(),
            .left = window.x(),
            .bottom = window.y() + window.height(),
            .right = window.x() + window.width()};
}

bool RestorePlace(QWidget& window, const std::optional<WindowRect>& rect) {
    const auto isCoordinate = [](int side) { return InRange(side, -kMaxCoordinate, kMaxCoordinate); };
    // The range check comes before the subtractions below, so that they cannot overflow.
    if (!rect || !std::ranges::all_of(std::array{rect->top, rect->left, rect->bottom, rect->right}, isCoordinate))
        return false;

    const QRect place(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    const auto showsIt = [&](const QScreen* screen) { return screen->geometry().intersects(place); };
    if (place.isEmpty() || std::ranges::none_of(QGuiApplication::screens(), showsIt))
        return false;
    window.resize(place.size());
    window.move(place.topLeft());
    return true;
}

void CToolWindowPlaces::Arrange(const QWidget& frame, const std::optional<WindowRect>& messageRect) {
    if (!RestorePlace(m_message, messageRect)) {
        m_message.resize(m_message.width(), frame.height());
        // QRect's right edge is its last pixel: for a frame at 100 that is 300 wide it is 399, and
        // the message window goes to 400.
        m_message.move(frame.frameGeometry().topRight() + QPoint(1, 0));
    }
    PlaceBelow(frame, kChannelWindowGap);
}

void CToolWindowPlaces::Reset(const QWidget& frame) {
    m_message.move(frame.frameGeometry().topRight() + QPoint(1, 0));
    PlaceBelow(frame, 0);
}

void CToolWindowPlaces::PlaceBelow(const QWidget& frame, int gap) {
    const QPoint corner = frame.frameGeometry().bottomLeft() + QPoint(0, 1);
    m_mixing.move(corner);
    m_channel.move(corner + QPoint(m_mixing.frameGeometry().width() + gap, 0));
    m_lastFramePos = frame.geometry().topLeft();
    // Makes the next Follow measure the offsets again, as the old ones belong to the former
    // layout.
    m_sinceLastMove.invalidate();
}

void CToolWindowPlaces::MakeRoomForMixing() {
    const QRect mixing = m_mixing.frameGeometry();
    // With the mixing window at 100 and now 300 wide, a channel window at 316 is covered and goes
    // to 416. One on another row stays.
    if (m_channel.y() == mixing.y() && mixing.contains(m_channel.pos()))
        m_channel.move(mixing.topRight() + QPoint(1 + kChannelWindowGap, 0));
}

// A window manager confirms a move some time later. Positions read back in the middle of a drag would be old ones, and
// the windows would drift apart.
void CToolWindowPlaces::Follow(const QWidget& frame) {
    if (!m_lastFramePos)
        return;
    const std::array windows = {&m_message, &m_mixing, &m_channel};
    // Must come before m_lastFramePos is updated, as the offsets count from where the frame was. A
    // tool at 500 with the frame last at 100 gives 400, and a frame moved to 130 takes it to 530.
    if (!m_sinceLastMove.isValid() || m_sinceLastMove.hasExpired(kDragPauseMs))
        std::ranges::transform(windows, m_offsets.begin(),
                               [&](QWidget* tool) { return tool->pos() - *m_lastFramePos; });
    m_sinceLastMove.start();

    m_lastFramePos = frame.geometry().topLeft();
    for (std::size_t i = 0; i < windows.size(); ++i)
        windows[i]->move(*m_lastFramePos + m_offsets[i]);
}

} // namespace vorna
