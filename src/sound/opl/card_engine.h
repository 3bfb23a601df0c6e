#pragma once

#include "sound/opl/engine.h"

#include <array>

namespace vorna {

// How a chip's register writes are adapted to the real chip of a sound card.
struct OplCardOptions {
    bool volumeAdjust = false;     // the master level and the channel mask act on the operators' levels
    bool frequencyRescale = false; // notes keep their pitch although the card has the nominal clock
    int speakerBits = 0x30;
    int masterLevel = kUnity;
};

// Leaves the sound to one register bank of the card.
class COplCardEngine final : public COplEngine {
public:
    // The options outlive the engine and may change meanwhile.
    COplCardEngine(int bank, int clock, const OplCardOptions& options);

    void WriteReg(u8 reg, u8 value) override;
    void Update(StreamBuffer output) override;
    void SetMuteMask(int mask) override;

private:
    void Send(int reg, int value) const;
    void WriteFrequency(int channel) const;
    void RewriteLevels(int firstChannel, int lastChannel) const;
    void WriteOperatorLevel(int reg) const;
    bool IsDrumChannel(int channel) const;
    bool ReachesOutput(int reg) const;

    const int m_nBank;
    const float m_clockRatio;
    const OplCardOptions& m_options;
    std::array<u8, 256> m_regs{}; // as the board wrote them
};

} // namespace vorna
