/*
 * Turns timer overflows into status flags and, where the control register enables them, into
 * pending requests that interrupt the board. Both timers are handled before the listener is
 * called, so overflows in the same slice cause one event at most.
 */
#include "sound/fm/fm_interface.h"

namespace vorna {

void CFmInterface::OnTimerOverflow(const FmTimer& timer) {
    m_nStatus |= timer.flagBit;
    if (m_nControl & timer.maskBit)
        m_nPending |= timer.flagBit;
}

void CFmInterface::WriteTimerControl(int value) {
    m_nControl = value;
    // Bits 4 and 5 land on the flag bits 0x01 and 0x02, so 0x20 clears only timer B's flag.
    if (const int resetFlags = Bits(value, 4, 2)) {
        m_nStatus &= ~resetFlags;
        m_nPending &= ~resetFlags;
        InterruptOnChange(0); // the other timer may still be waiting
    }
    m_timerA.Load(Bit(value, 0));
    m_timerB.Load(Bit(value, 1));
}

void CFmInterface::InterruptOnChange(int pendingBefore) const {
    if (m_nPending != 0 && m_nPending != pendingBefore)
        m_setup.listener->ChipEvent(m_setup.chipNumber, {CHIP_EVENT_FM_IRQ});
}

void CFmInterface::ReportOverflows(bool a, bool b) {
    const int pendingBefore = m_nPending;
    if (a)
        OnTimerOverflow(m_timerA);
    if (b)
        OnTimerOverflow(m_timerB);
    InterruptOnChange(pendingBefore);
}

} // namespace vorna
