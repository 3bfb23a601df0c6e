#pragma once

#include "sound/fm/four_operator_chip.h"

#include <vector>

namespace vorna {

// The YM2151: eight channels in stereo. Its two CT pins reach the board as a write to port A, under the number of the
// first chip whichever chip they belong to.
class CFmOPM final : public CFourOperatorChip {
public:
    void InitChip(const FmSetup& setup, StreamBuffer buffer);

    void WriteData(int value) override;
    void Update(int frames) override;

private:
    static constexpr int kChannels = 8;

    struct Note {
        int keyCode = 0;
        int keyFraction = 0;
        std::array<int, 4> dt2{}; // of S1 to S4
    };

    void WriteGlobalRegister(int reg, int value);
    void WriteChannelRegister(int reg, int value);
    void WriteSlotRegister(int reg, int value);
    void Refresh(int channel);

    StreamBuffer m_buffer;
    std::array<Note, kChannels> m_notes{};
    std::vector<int> m_phaseSteps; // by pitch
};

} // namespace vorna
