/*
 * Handles the two DAC registers itself and passes other writes to the shared register map. While
 * the DAC is enabled, its level is added to every sample on the bus of the sixth channel's pan, in
 * place of that channel's sound.
 */
#include "sound/fm/opn2c.h"

namespace vorna {

namespace {

enum Register { kDacData = 0x2A, kDacEnable = 0x2B };

constexpr int kDacChannel = 5;

} // namespace

void CFmOPN2C::InitChip(const FmSetup& setup, StreamPair streams) {
    Init(setup, kStereo, {.channel = kCsmChannel});
    m_streams = streams;
}

void CFmOPN2C::WriteData(int value) {
    value &= 0xFF;
    switch (m_nLatch) {
    // The largest level, 255 << 18, stays just below 2^26, the full scale of the operators' level
    // table.
    case kDacData: m_nDacLevel = value << 18; break;
    case kDacEnable: m_bDacEnabled = Bit(value, 7); break;
    default: WriteRegister(m_nLatch, value);
    }
}

// Muting does not reach the DAC.
void CFmOPN2C::Update(int frames) {
    m_output.ForEachBlock(frames, [this](int first) {
        for (int channel = 0; channel < kDacChannel; ++channel)
            RenderChannel(channel, Bit(m_nMuteMask, channel));
        if (m_bDacEnabled) {
            // The channel is not rendered in this case, so its new pitch is put in force here.
            Refresh(kDacChannel);
            for (s32& sum : m_output[m_channels[kDacChannel].pan])
                sum += m_nDacLevel;
        } else {
            RenderChannel(kDacChannel, Bit(m_nMuteMask, kDacChannel));
        }
        WriteOutput(m_streams, first);
    });
}

} // namespace vorna
