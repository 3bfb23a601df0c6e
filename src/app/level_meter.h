#pragma once

#include "common/player_settings.h"
#include "host/output_stage.h"

#include <array>

class QPainter;

namespace vorna {

// Two columns of sixteen segments, for the left and the right channel, in a strip at the view's left edge.
class CLevelMeter {
public:
    static constexpr int kWidth = 20;

    // True when that changes the picture.
    bool Update(PackedLevel level);

    void Draw(QPainter& painter, int height, const ColorSettings& colors) const;

private:
    std::array<int, 2> m_previousPeaks{};
    std::array<int, 2> m_litSegments{};
};

} // namespace vorna
