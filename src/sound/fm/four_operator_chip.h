#pragma once

#include "sound/fm/fm_channel.h"
#include "sound/fm/fm_interface.h"

namespace vorna {

// What the OPM and the OPN chips have in common: their channels, and the four registers of their timers.
class CFourOperatorChip : public CFmInterface {
public:
    CFourOperatorChip() = default;
    CFourOperatorChip(const CFourOperatorChip&) = delete; // it may point at its own rates
    CFourOperatorChip& operator=(const CFourOperatorChip&) = delete;

protected:
    enum TimerRegister { kTimerAHigh, kTimerALow, kTimerB, kTimerControl };

    // In CSM mode timer A plays a channel. That goes by a count of rendered samples, apart from the interrupts.
    struct CsmTimer {
        int channel = 0;
        double speed = 1; // a factor on the period
        bool repeats = false;
    };

    void Init(const FmSetup& setup, int clocksPerSample, CsmTimer csm);

    void SetClocksPerSample(int clocks);
    // The same with rates made beforehand, which stay where they are as long as the chip.
    void SetClocksPerSample(int clocks, const FmRates& rates);
    const FmRates& Rates() const { return *m_pRates; }

    // Timer A counts in steps of so many clocks, and timer B sixteen times as slowly.
    void SetTimerClocks(int clocks);
    void WriteTimerRegister(TimerRegister reg, int value);
    void AdvanceCsmTimer(int frames);

    void RenderChannel(int channel, bool audible) { FM_CalcChannel(m_channels[channel], audible, m_output, m_scratch); }

    std::array<FmChannel, 8> m_channels{};
    CFmBuses m_output;

private:
    void UpdateTimerA();
    void UpdateTimerB();
    s64 CsmPeriod() const;

    CFmBuses m_scratch;
    FmRates m_rates; // made for the clocks per sample last set without rates
    const FmRates* m_pRates = &m_rates;
    int m_nClocksPerSample = 0;
    int m_nTimerClocks = 0;
    int m_nTimerA = 0;
    int m_nTimerB = 0;
    CsmTimer m_csm;
    s64 m_nCsmCount = 0; // in 1/65536 of a sample; 0 while stopped
};

} // namespace vorna
