/*
 * Routes register writes to the SSG, FM and ADPCM parts of a YM2610 or YM2610B and mixes FM and
 * ADPCM into two separate stereo streams. InitChip must come first, as it hands over the ROMs, the
 * buffers and the list of FM channels that Update walks. WriteData takes the lower register bank
 * and WriteDataHigh the upper one. Rendering collects end flags, which stay set until a write to
 * the flag control register clears them.
 */
#include "sound/fm/opnb.h"

namespace vorna {

namespace {

constexpr int kFlagControl = 0x1C;
constexpr int kFirstFmRegisterHigh = 0x30;

constexpr int kAdpcmChannels = CAdpcmA::kChannels + 1;
constexpr int kFourFmChannels[] = {1, 2, 4, 5};
constexpr int kSixFmChannels[] = {0, 1, 2, 3, 4, 5};

} // namespace

void CFmOPNB::InitChip(Model model, const FmSetup& setup, SampleRom adpcmB, SampleRom adpcmA, const Buffers& buffers) {
    Init(setup, kStereo, {.channel = kCsmChannel, .repeats = true});
    InitSsg(buffers.ssg, -30);
    m_fmChannels = model == kYM2610B ? std::span<const int>(kSixFmChannels) : kFourFmChannels;
    m_buffers = buffers;
    m_adpcmA.Init(adpcmA, Rates().freqBase);
    m_adpcmB.Init(adpcmB, Rates().freqBase);
}

// The pitch of FM and ADPCM does not follow.
void CFmOPNB::SetPrescaler(int select) {
    const auto [fmDivider, ssgDivider] = kPrescalers[select];
    SetTimerClocks(24 * fmDivider);
    AY8910_SetClock(m_ssg, m_setup.clock / ssgDivider, m_setup.rate);
}

void CFmOPNB::WriteData(int value) {
    // 0x1C lies inside ADPCM-B's range, so it has to be tested first. A set bit clears its flag
    // and holds it down until a later write lifts the mask.
    if (m_nLatch == kFlagControl) {
        m_nMaskedEndFlags = value;
        m_nEndFlags &= ~value;
    } else if (InRange(m_nLatch, 0x10, 0x1F)) {
        m_adpcmB.Write(m_nLatch, value & 0xFF);
    } else {
        COpnWithSsg::WriteData(value);
    }
}

void CFmOPNB::WriteDataHigh(int value) {
    if (m_nLatchHigh < kFirstFmRegisterHigh)
        m_adpcmA.Write(m_nLatchHigh, value & 0xFF);
    else
        WriteRegister(kHighBank | m_nLatchHigh, value & 0xFF);
}

void CFmOPNB::RenderAdpcm(int channelMask) {
    const int endedA = m_adpcmA.Render(m_output, channelMask);
    const int endedB = m_adpcmB.Render(m_output, Bit(channelMask, CAdpcmA::kChannels));
    m_nEndFlags |= (endedA | endedB << 7) & ~m_nMaskedEndFlags;
}

void CFmOPNB::Update(int frames) {
    const int fmChannels = static_cast<int>(m_fmChannels.size());
    UpdateSsg(frames, fmChannels + kAdpcmChannels);
    m_output.ForEachBlock(frames, [&](int first) {
        // The mask bit is the place in the list, not the chip's channel number: on the YM2610 bit
        // 0 goes with channel 1.
        for (int i = 0; i < fmChannels; ++i)
            RenderChannel(m_fmChannels[i], Bit(m_nMuteMask, i));
        WriteOutput(m_buffers.fm, first);
    });
    m_output.ForEachBlock(frames, [&](int first) {
        RenderAdpcm(m_nMuteMask >> fmChannels);
        WriteOutput(m_buffers.adpcm, first);
    });
    AdvanceCsmTimer(frames);
}

} // namespace vorna
