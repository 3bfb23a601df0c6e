#pragma once

#include "sound/chip.h"

#include <array>

namespace vorna {

// One of the two timers of an FM chip. Times are in microseconds.
struct FmTimer {
    // True when the timer overflows. That is noticed one slice late, and the slice is not counted: the boards' tempos
    // are tuned to it.
    bool Advance(float microseconds) {
        if (!running)
            return false;
        const bool overflows = elapsed >= period;
        elapsed += overflows ? -period : microseconds;
        return overflows;
    }

    void SetReload(double microseconds) { reload = static_cast<float>(microseconds * speed); }

    // The LOAD bit. A timer that is stopped or loaded again keeps the time that it has counted.
    void Load(bool on) {
        running = on;
        if (on)
            period = reload;
    }

    u8 flagBit = 0; // in the status
    u8 maskBit = 0; // in the control register
    bool running = false;
    float reload = 8000; // what the registers say
    float period = 8000; // in force
    float elapsed = 0;
    float speed = 1;
};

struct FmSetup {
    int index = 0;      // among the chips of its family
    int chipNumber = 0; // by which the board knows its interrupts
    int clock = 0;
    int rate = 0;
    CChipListener* listener = nullptr;
};

// An FM chip as a board sees it: its ports, its timers and its interrupt. Only the low byte of a written value counts.
class CFmInterface {
public:
    virtual ~CFmInterface() = default;

    virtual int ReadStatus() const { return m_nStatus; }
    virtual int ReadData() { return m_regs[m_nLatch]; }
    virtual void WriteAddress(int value) { m_nLatch = static_cast<u8>(value); }
    virtual void WriteData(int value) = 0;

    // The second register bank, where there is one.
    virtual void WriteAddressHigh(int) {}
    virtual void WriteDataHigh(int) {}

    // Fills the chip's streams.
    virtual void Update(int frames) = 0;

    // The channel mask becomes bits | (old & keep).
    virtual void SetMuteMask(int bits, int keep) { m_nMuteMask = bits | (m_nMuteMask & keep); }

    // Factors on the timers' periods, from the next time that their registers are written.
    void SetTimerSpeed(float a, float b) {
        m_timerA.speed = a;
        m_timerB.speed = b;
    }

    void AdvanceTimers(float microseconds) {
        const bool a = m_timerA.Advance(microseconds);
        const bool b = m_timerB.Advance(microseconds);
        if (a || b) [[unlikely]]
            ReportOverflows(a, b);
    }

protected:
    void Init(const FmSetup& setup) { m_setup = setup; }

    // Sets the timer's flags in the status and among the pending requests.
    virtual void OnTimerOverflow(const FmTimer& timer);

    // The register with the LOAD, IRQ ENABLE and FLAG RESET bits of the OPM and OPN chips.
    void WriteTimerControl(int value);

    // Interrupts the board when requests are pending and they are not the same as before.
    void InterruptOnChange(int pendingBefore) const;

    FmSetup m_setup;
    FmTimer m_timerA{.flagBit = 0x01, .maskBit = 0x04};
    FmTimer m_timerB{.flagBit = 0x02, .maskBit = 0x08};
    int m_nStatus = 0;
    int m_nControl = 0;
    int m_nPending = 0; // the flags that request an interrupt
    int m_nMuteMask = kAllChannels;
    u8 m_nLatch = 0;
    std::array<u8, 256> m_regs{};

private:
    void ReportOverflows(bool a, bool b);
};

} // namespace vorna
