#pragma once

#include "app/settings_file.h"

#include <QElapsedTimer>
#include <QPoint>

#include <array>
#include <optional>

class QWidget;

namespace vorna {

// The corner of the window's decoration with the size of its inside, which is what brings it back to the same place.
WindowRect PlaceOf(const QWidget& window);

// False, and the window left alone, for a rectangle that is missing, empty or on no screen.
bool RestorePlace(QWidget& window, const std::optional<WindowRect>& rect);

// Keeps the tool windows beside the frame.
class CToolWindowPlaces {
public:
    CToolWindowPlaces(QWidget& message, QWidget& mixing, QWidget& channel)
        : m_message(message), m_mixing(mixing), m_channel(channel) {}

    // The places of a first start. The message window has its saved one instead, if that can be used.
    void Arrange(const QWidget& frame, const std::optional<WindowRect>& messageRect);

    // Back beside the frame, in the sizes that they have.
    void Reset(const QWidget& frame);

    // Moves them, shown or not, as far as the frame has moved.
    void Follow(const QWidget& frame);

    // The mixing window has been fitted to a board. The channel window gives way if it stands next to it.
    void MakeRoomForMixing();

private:
    void PlaceBelow(const QWidget& frame, int gap);

    QWidget& m_message;
    QWidget& m_mixing;
    QWidget& m_channel;
    std::optional<QPoint> m_lastFramePos; // nothing until they have been arranged
    std::array<QPoint, 3> m_offsets;      // from the frame, during a drag
    QElapsedTimer m_sinceLastMove;
};

} // namespace vorna
