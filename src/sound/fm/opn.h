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

    // Selecting one of three addresses is enough to set the clock dividers.
    virtual void SetPrescaler(int fmDivider, int ssgDivider) = 0;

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
    void SetPrescaler(int fmDivider, int ssgDivider) override;

    StreamBuffer m_buffer;
};

} // namespace vorna
