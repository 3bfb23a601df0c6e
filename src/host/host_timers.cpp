/*
 * Keeps the timers of the emulated board and turns elapsed ticks into interrupts or board events.
 * For each slice AdvanceAll walks the list in the order of adding and handles a timer by its kind:
 * periodic, deferred or counter.
 */
#include "host/host_timers.h"

#include "host/board.h"

namespace vorna {

namespace {

enum CounterRegister { kTcsr = 8, kCounterHigh, kCounterLow, kCompareHigh, kCompareLow };
constexpr int kEoci = 0x08; // in TCSR: enable the output compare interrupt

// A timer fires once in a slice at most. What is over counts toward the next period, or the next arming.
bool Expires(PeriodicTimer& timer, int ticks) {
    if (timer.period < 0 || (timer.elapsed += ticks) < timer.period)
        return false;
    // With period 100 and 90 elapsed, 30 ticks give 120: the timer fires and keeps 20. Subtract
    // before disarming, which overwrites the period.
    timer.elapsed -= timer.period;
    if (timer.oneShot)
        timer.period = PeriodicTimer::kDisarmed;
    return true;
}

} // namespace

void CounterTimer::WriteRegister(int reg, int value) {
    registers[reg & 0xFF] = value;
    // Either half rebuilds the whole value from both stored bytes: 0x12 over a low byte of 0x34
    // gives 0x1234.
    if (reg == kCounterHigh || reg == kCounterLow)
        counter = registers[kCounterHigh] << 8 | registers[kCounterLow];
    else if (reg == kCompareHigh || reg == kCompareLow)
        compare = registers[kCompareHigh] << 8 | registers[kCompareLow];
}

bool CounterTimer::Advance(int ticks) {
    constexpr float kWrap = 0x10000;
    // The byte registers cut off the carry, so 65546 is stored as 0x00 and 0x0A even before the
    // wrap below.
    registers[kCounterHigh] = static_cast<int>(counter) >> 8;
    registers[kCounterLow] = static_cast<int>(counter);

    const bool wraps = counter >= kWrap;
    while (counter >= kWrap)
        counter -= kWrap;
    // From 65000 to 66000 the counter wraps to 464, so compare values of 65500 and 200 both match,
    // but 1000 does not.
    const bool match = wraps ? previous < compare || compare < counter : previous < compare && compare < counter;

    previous = counter;
    // The step is added last, so its match is found by the next call.
    counter += ticks * step;
    return match && (registers[kTcsr] & kEoci);
}

// Keep the index, not a reference from Get: a later Add may move the timers.
int CHostTimers::Add(const HostTimer& timer) {
    m_timers.push_back(timer);
    return static_cast<int>(m_timers.size()) - 1;
}

void CHostTimers::AdvanceAll(int ticks, CCpuSlots& cpus, CBoard& board) {
    for (HostTimer& timer : m_timers) {
        if (auto* periodic = std::get_if<PeriodicTimer>(&timer)) {
            if (!Expires(*periodic, ticks))
                continue;
            // TimerEvent runs inside the loop over the vector, so it must not add timers.
            if (periodic->cpu < 0)
                board.TimerEvent(periodic->id);
            else
                cpus.RaiseInterrupt(periodic->cpu, IRQKIND_IRQ, 0);
        } else if (auto* deferred = std::get_if<DeferredIrq>(&timer)) {
            if (!deferred->pending || deferred->held)
                continue;
            deferred->pending = false;
            cpus.RaiseInterrupt(deferred->cpu, deferred->kind, deferred->value);
        } else if (auto* counter = std::get_if<CounterTimer>(&timer); counter->Advance(ticks)) {
            cpus.RaiseInterrupt(counter->cpu, IRQKIND_COMPARE, 0);
        }
    }
}

} // namespace vorna
