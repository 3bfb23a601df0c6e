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
    SetPrescaler(6, 4);
}

int COpnWithSsg::ReadData() {
    return m_nLatch < kSsgRegisters ? AY8910_ReadData(m_ssg) : 0;
}

void COpnWithSsg::WriteAddress(int value) {
    CFmInterface::WriteAddress(value);
    AY8910_SelectReg(m_ssg, m_nLatch);
    switch (m_nLatch) {
    case 0x2D: SetPrescaler(6, 4); break;
    case 0x2E: SetPrescaler(3, 2); break;
    case 0x2F: SetPrescaler(2, 1); break;
    }
}

void COpnWithSsg::WriteData(int value) {
    if (m_nLatch < kSsgRegisters)
        AY8910_WriteData(m_ssg, value & 0xFF);
    else
        WriteRegister(m_nLatch, value & 0xFF);
}

void COpnWithSsg::UpdateSsg(int frames, int firstMaskBit) {
    m_ssg.channelMask = Bits(m_nMuteMask, firstMaskBit, 3);
    AY8910_Update(m_ssg, frames);
}

void CFmOPN::InitChip(const FmSetup& setup, StreamBuffer fm, StreamBuffer ssg) {
    Init(setup, kMono, {.channel = kCsmChannel, .speed = 0.976});
    InitSsg(ssg, -40);
    m_buffer = fm;
}

void CFmOPN::SetPrescaler(int fmDivider, int ssgDivider) {
    SetClocksPerSample(12 * fmDivider);
    SetTimerClocks(12 * fmDivider);
    AY8910_SetClock(m_ssg, 2 * m_setup.clock / ssgDivider, m_setup.rate);
}

void CFmOPN::Update(int frames) {
    UpdateSsg(frames, kChannels);
    m_output.ForEachBlock(frames, [this](int first) {
        for (int channel = 0; channel < kChannels; ++channel)
            RenderChannel(channel, Bit(m_nMuteMask, channel));
        m_output.WriteSide<15>(1, m_buffer.subspan(first));
    });
    AdvanceCsmTimer(frames);
}

} // namespace vorna
