/*
 * Keeps the rates, timer values and CSM count of a chip. Writing a timer value only recomputes a
 * reload, which a later control write with the LOAD bit puts in force. The CSM count runs in
 * rendered samples, apart from the timers that cause interrupts.
 */
#include "sound/fm/four_operator_chip.h"

namespace vorna {

namespace {

constexpr s64 kSampleTime = 0x10000;

} // namespace

void CFourOperatorChip::Init(const FmSetup& setup, int clocksPerSample, CsmTimer csm) {
    FmTables::Get(); // so that no render has to build them
    // The setup must be stored first, since the rates and timer periods are worked out from its
    // clock.
    CFmInterface::Init(setup);
    m_csm = csm;
    SetClocksPerSample(clocksPerSample);
    SetTimerClocks(clocksPerSample);
}

void CFourOperatorChip::SetClocksPerSample(int clocks) {
    m_rates = FM_MakeRates(m_setup.clock, m_setup.rate, clocks);
    SetClocksPerSample(clocks, m_rates);
}

void CFourOperatorChip::SetClocksPerSample(int clocks, const FmRates& rates) {
    m_nClocksPerSample = clocks;
    m_pRates = &rates;
}

void CFourOperatorChip::SetTimerClocks(int clocks) {
    m_nTimerClocks = clocks;
    UpdateTimerA();
    UpdateTimerB();
}

void CFourOperatorChip::WriteTimerRegister(TimerRegister reg, int value) {
    switch (reg) {
    case kTimerAHigh:
    case kTimerALow:
        // The high register holds eight of the ten bits and the low one the other two: 0xFF and 3
        // give 1023, a period of one step.
        m_nTimerA = reg == kTimerAHigh ? value << 2 | (m_nTimerA & 3) : (m_nTimerA & ~3) | (value & 3);
        UpdateTimerA();
        break;
    case kTimerB:
        m_nTimerB = value;
        UpdateTimerB();
        break;
    case kTimerControl:
        m_channels[m_csm.channel].csm = Bit(value, 7);
        // Setting LOAD again while the count runs leaves the count as it is.
        if (!Bit(value, 0))
            m_nCsmCount = 0;
        else if (m_nCsmCount == 0)
            m_nCsmCount = CsmPeriod();
        WriteTimerControl(value);
        break;
    }
}

// However short the period, the channel is played once in a render.
void CFourOperatorChip::AdvanceCsmTimer(int frames) {
    if (m_nCsmCount == 0)
        return;
    m_nCsmCount -= frames * kSampleTime;
    if (m_nCsmCount > 0)
        return;

    // The count is zero or negative here and its remainder keeps that sign, so an overshoot
    // shortens the next period: with a period of 100, a count of -250 gives 50.
    m_nCsmCount = m_csm.repeats ? CsmPeriod() + m_nCsmCount % CsmPeriod() : 0;
    if (FmChannel& channel = m_channels[m_csm.channel]; channel.csm)
        FM_CsmKeyControl(channel);
}

void CFourOperatorChip::UpdateTimerA() {
    m_timerA.SetReload((1024 - m_nTimerA) * m_nTimerClocks * 1e6 / m_setup.clock);
}

void CFourOperatorChip::UpdateTimerB() {
    m_timerB.SetReload((256 - m_nTimerB) * 16 * m_nTimerClocks * 1e6 / m_setup.clock);
}

s64 CFourOperatorChip::CsmPeriod() const {
    const double clocks = (1024 - m_nTimerA) * m_nClocksPerSample;
    return static_cast<s64>(m_csm.speed * kSampleTime * (clocks / m_setup.clock * m_setup.rate));
}

} // namespace vorna
