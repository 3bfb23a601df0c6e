#pragma once

#include "sound/fm/opn_base.h"

namespace vorna {

// The YM3438: six FM channels in stereo, the last of which an 8-bit DAC can replace. Timer A plays no channel.
class CFmOPN2C final : public COpnBase {
public:
    void InitChip(const FmSetup& setup, StreamPair streams);

    int ReadData() override { return 0; }
    void WriteData(int value) override;
    void WriteAddressHigh(int value) override { m_nLatchHigh = static_cast<u8>(value); }
    void WriteDataHigh(int value) override { WriteRegister(kHighBank | m_nLatchHigh, value & 0xFF); }
    void Update(int frames) override;

private:
    StreamPair m_streams;
    bool m_bDacEnabled = false;
    s32 m_nDacLevel = 0;
};

} // namespace vorna
