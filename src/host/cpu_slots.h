#pragma once

#include "bus/memory_bus.h"
#include "cpu/cpu_core.h"

#include <memory>
#include <vector>

namespace vorna {

// The interrupt inputs as boards name them, whatever the CPU.
enum InterruptKind {
    IRQKIND_NONE = 0,
    IRQKIND_NMI = 1,
    IRQKIND_IRQ = 2,
    IRQKIND_FIRQ = 3,
    IRQKIND_DATA = 4,     // an IRQ with a byte on the Z80's data bus: an opcode in mode 0, a vector in mode 2
    IRQKIND_COMPARE = 5,  // the output compare of the 6800 family
    IRQKIND_IRQ2 = 7,     // of the Hu6280
    IRQKIND_THIRD = 8,    // puts the 6800 family into its wait state
    IRQKIND_EXTERNAL = 10 // of the I8039
};

struct CpuSlot {
    CpuSlot(const CpuCore& cpuCore, int cpuClock, CBusClient& board)
        : core(&cpuCore), clock(cpuClock), bus(map, board) {}

    const CpuCore* core;
    int clock;
    int cyclesPerSlice = 0;
    int extraCycles = 0; // what the division leaves over goes to the first slice of a render
    CpuContext context;  // stale while its core holds this CPU's registers
    CpuMemoryMap map;
    CMemoryBus bus;
};

// The CPUs of a board. A core has its live registers once in the process, and they hold those of one CPU, the core's
// current one; so only the host that was started last may run. CPUs of different cores never swap.
class CCpuSlots {
public:
    int Add(const CpuCore& core, int clock, CBusClient& board);
    int Count() const { return static_cast<int>(m_slots.size()); }
    CpuSlot& operator[](int cpu) { return *m_slots[cpu]; }
    bool WithinCapacity() const;

    void Reset();
    void RaiseInterrupt(int cpu, InterruptKind kind, int value);

    // Shares out the cycles of a block of sound over its slices.
    void PlanBlock(double seconds, int slices);

    void RunSlice() {
        for (const auto& slot : m_slots) {
            SwitchCpu(*slot);
            const int cycles = slot->cyclesPerSlice + slot->extraCycles;
            slot->extraCycles = 0;
            slot->core->execute(cycles);
        }
    }

private:
    struct Holder {
        const CpuCore* core = nullptr;
        CpuSlot* current = nullptr;
    };

    // Makes the registers of this CPU the live ones of its core.
    void SwitchCpu(CpuSlot& slot) {
        Holder& holder = HolderOf(*slot.core);
        if (holder.current != &slot) [[unlikely]]
            SwapIn(holder, slot);
    }
    Holder& HolderOf(const CpuCore& core) {
        for (Holder& holder : m_holders) {
            if (holder.core == &core)
                return holder;
        }
        return m_holders.emplace_back(Holder{.core = &core});
    }
    static void SwapIn(Holder& holder, CpuSlot& slot);

    std::vector<std::unique_ptr<CpuSlot>> m_slots;
    std::vector<Holder> m_holders; // one for each core that a CPU has been made current on
};

} // namespace vorna
