#pragma once

#include "host/cpu_slots.h"

#include <array>
#include <variant>
#include <vector>

namespace vorna {

class CBoard;

// In place of a CPU: the timer calls the board's TimerEvent.
inline constexpr int kNoCpu = -1;

// Raises an IRQ, or calls the board, every `period` ticks or once.
struct PeriodicTimer {
    static constexpr int kDisarmed = -1;

    int id = 0;
    int cpu = kNoCpu;
    int period = kDisarmed;
    bool oneShot = false;
    s64 elapsed = 0;
};

// An interrupt that waits for the next slice, and for as long as it is held.
struct DeferredIrq {
    int cpu = 0;
    InterruptKind kind = IRQKIND_NONE;
    int value = 0;
    bool held = false;
    bool pending = false;
};

// The free-running counter and the output compare of the 6801 family.
struct CounterTimer {
    void WriteRegister(int reg, int value);

    // True when the counter has passed the compare value with the interrupt enabled.
    bool Advance(int ticks);

    int cpu = 0;
    float step = 0; // counts per tick
    float counter = 0;
    float previous = 0;
    float compare = 0;
    std::array<u8, 256> registers{};
};

using HostTimer = std::variant<PeriodicTimer, DeferredIrq, CounterTimer>;

class CHostTimers {
public:
    int Add(const HostTimer& timer);
    bool WithinCapacity() const { return m_timers.size() <= 16; }

    template <typename Timer>
    Timer& Get(int index) {
        return std::get<Timer>(m_timers[index]);
    }

    void Advance(int ticks, CCpuSlots& cpus, CBoard& board) {
        if (!m_timers.empty())
            AdvanceAll(ticks, cpus, board);
    }

private:
    void AdvanceAll(int ticks, CCpuSlots& cpus, CBoard& board);

    std::vector<HostTimer> m_timers;
};

} // namespace vorna
