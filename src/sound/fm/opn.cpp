/*
 * Divides the addresses between the SSG, which takes those below 16, and the FM part, and sets the
 * clocks of both when a prescaler address is selected. Update renders the SSG first and then the
 * FM channels block by block, each into a stream of its own.
 */
#include "sound/fm/opn.h"

namespace vorna {

namespace {

constexpr int kSsgRegisters = 16;
constexpr int kChannels = 3;

} // namespace

void COpnWithSsg::InitSsg(StreamBuffer buffer, int gain) {
    AY8910_Init(m_ssg, m_setup.index, m_setup.clock, m_setup.rate, buffer);
    AY8910_SetPortCallback(m_ssg, m_setup.listener, CHIP_EVENT_FM_PORT);
    SetSsgGain(gain);
    SetPrescaler(0);
}

int COpnWithSsg::ReadData() {
    return m_nLatch < kSsgRegisters ? AY8910_ReadData(m_ssg) : 0;
}

void COpnWithSsg::WriteAddress(int value) {
    CFmInterface::WriteAddress(value);
    AY8910_SelectReg(m_ssg, m_nLatch);
    if (InRange(m_nLatch, 0x2D, 0x2F))
        SetPrescaler(m_nLatch - 0x2D);
}

void COpnWithSsg::WriteData(int value) {
    if (m_nLatch < kSsgRegisters)
        AY8910_WriteData(m_ssg, value & 0xFF);
    else
        WriteRegister(m_nLatch, value & 0xFF);
}

void COpnWithSsg::UpdateSsg(int frames, int firstMaskBit) {
    // On the YM2203 the FM channels have mask bits 0 to 2, and the SSG's have bits 3 to 5.
    m_ssg.channelMask = Bits(m_nMuteMask, firstMaskBit, 3);
    AY8910_Update(m_ssg, frames);
}

void CFmOPN::InitChip(const FmSetup& setup, StreamBuffer fm, StreamBuffer ssg) {
    Init(setup, kMono, {.channel = kCsmChannel, .speed = 0.976});
    // These are made before InitSsg, which already selects entry 0.
    for (size_t select = 0; select < kPrescalers.size(); ++select)
        m_prescaledRates[select] = FM_MakeRates(setup.clock, setup.rate, 12 * kPrescalers[select].fmDivider);
    InitSsg(ssg, -40);
    m_buffer = fm;
}

void CFmOPN::SetPrescaler(int select) {
    const auto [fmDivider, ssgDivider] = kPrescalers[select];
    SetClocksPerSample(12 * fmDivider, m_prescaledRates[select]);
    SetTimerClocks(12 * fmDivider);
    // Select 0 gives the SSG half the chip's clock, and select 2 gives it twice the clock.
    AY8910_SetClock(m_ssg, 2 * m_setup.clock / ssgDivider, m_setup.rate);
}

void CFmOPN::Update(int frames) {
    UpdateSsg(frames, kChannels);
    m_output.ForEachBlock(frames, [this](int first) {
        for (int channel = 0; channel < kChannels; ++channel)
            RenderChannel(channel, Bit(m_nMuteMask, channel));
        // Init pans the channels to both sides and a mono chip ignores the pan registers, so one
        // side holds the whole mix.
        m_output.WriteSide<15>(1, m_buffer.subspan(first));
    });
    AdvanceCsmTimer(frames);
}

} // namespace vorna
