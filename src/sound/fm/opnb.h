#pragma once

#include "sound/fm/opn.h"
#include "sound/fm/opnb_adpcm.h"

namespace vorna {

// The YM2610B has six FM channels in stereo, six of ADPCM-A, one of ADPCM-B and the SSG, and that is their order in the
// channel mask. The YM2610 lacks FM channels 1 and 4.
class CFmOPNB final : public COpnWithSsg {
public:
    enum Model { kYM2610, kYM2610B };

    // In the order of a chip's streams.
    enum Stream { kFmLeft, kFmRight, kSsg, kAdpcmLeft, kAdpcmRight };

    struct Buffers {
        StreamPair fm;
        StreamBuffer ssg;
        StreamPair adpcm;
    };

    void InitChip(Model model, const FmSetup& setup, SampleRom adpcmB, SampleRom adpcmA, const Buffers& buffers);

    void WriteData(int value) override;
    void WriteAddressHigh(int value) override { m_nLatchHigh = static_cast<u8>(value); }
    void WriteDataHigh(int value) override;
    void Update(int frames) override;

    // The end flags: bits 0 to 5 for ADPCM-A, bit 7 for ADPCM-B.
    int ReadAdpcmStatus() const { return m_nEndFlags; }

private:
    void SetPrescaler(int select) override;
    void RenderAdpcm(int channelMask);

    std::span<const int> m_fmChannels;
    Buffers m_buffers;
    CAdpcmA m_adpcmA;
    CAdpcmB m_adpcmB;
    int m_nEndFlags = 0;
    int m_nMaskedEndFlags = 0;
};

} // namespace vorna
