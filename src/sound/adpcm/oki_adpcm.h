/*
 * Each nibble moves a clamped 12-bit signal and then the step size, so nibbles must be decoded in
 * order, starting from a fresh decoder.
 */
#pragma once

#include "sound/sample_math.h"

#include <algorithm>
#include <array>

namespace vorna {

// OKI's ADPCM: four bits for each 12-bit sample.
struct OkiDecoder {
    static constexpr auto kSteps = [] {
        std::array<int, 49> table{};
        double step = 16;
        for (int& entry : table) {
            // Only the entry is cut to a whole number, not the running product: 16, 17, 19, 21.
            entry = static_cast<int>(step);
            step *= 1.1;
        }
        return table;
    }();
    static constexpr std::array kIndexChanges = {-1, -1, -1, -1, 2, 4, 6, 8};

    void Decode(int nibble) {
        signal = std::clamp(signal + AdpcmChange(kSteps[stepIndex], nibble), -2048, 2047);
        stepIndex = std::clamp<int>(stepIndex + kIndexChanges[nibble & 7], 0, kSteps.size() - 1);
    }

    int signal = 0;
    int stepIndex = 0;
};

} // namespace vorna
