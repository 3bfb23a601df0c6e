#pragma once

#include "sound/fm/opn_base.h"
#include "sound/psg/ay8910.h"

namespace vorna {

// An OPN chip whose first sixteen registers are an SSG. Its ports reach the board under the chip's index, which need
// not be its chip number.
class COpnWithSsg : public COpnBase {
public:
    int ReadData() override;
    void WriteAddress(int value) override;
    void WriteData(int value) override;

    // In steps of 0.2 dB.
    void SetSsgGain(int gain) { AY8910_SetGain(m_ssg, gain); }

protected:
    void InitSsg(StreamBuffer buffer, int gain);

    // The SSG's channels are the three of the channel mask from `firstMaskBit` on.
    void UpdateSsg(int frames, int firstMaskBit);

    // Selecting one of the addresses 0x2D, 0x2E and 0x2F is enough to set the clock dividers.
    struct Prescaler {
        int fmDivider = 0;
        int ssgDivider = 0;
    };
    static constexpr std::array<Prescaler, 3> kPrescalers = {{{6, 4}, {3, 2}, {2, 1}}};

    virtual void SetPrescaler(int select) = 0;

    AY8910Chip m_ssg;
};

// The YM2203: three FM channels in mono, and the SSG.
class CFmOPN final : public COpnWithSsg {
public:
    // In the order of a chip's streams.
    enum Stream { kFm, kSsg };

    void InitChip(const FmSetup& setup, StreamBuffer fm, StreamBuffer ssg);

    void Update(int frames) override;

private:
    void SetPrescaler(int select) override;

    // A program may select a prescaler at every write, so the rates of each are made once.
    std::array<FmRates, kPrescalers.size()> m_prescaledRates;
    StreamBuffer m_buffer;
};

} // namespace vorna
