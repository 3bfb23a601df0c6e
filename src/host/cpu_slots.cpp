/*
 * Lets CPUs of one type share their core's single set of live registers by saving one context and
 * loading another. Resets and interrupts go through the same switch, so they act on the intended
 * CPU. Cycles are planned once for a block and then spent slice by slice.
 */
#include "host/cpu_slots.h"

#include <algorithm>
#include <optional>

namespace vorna {

namespace {

constexpr std::size_t kMaxCpus = 4;
constexpr std::size_t kMaxRegions = 32;

std::optional<int> InterruptCode(const CpuCore& core, InterruptKind kind, int value) {
    switch (kind) {
    case IRQKIND_NMI: return core.nmiCode;
    case IRQKIND_IRQ:
    case IRQKIND_EXTERNAL: return core.irqCode;
    case IRQKIND_FIRQ:
    case IRQKIND_COMPARE:
    case IRQKIND_IRQ2: return core.secondCode;
    case IRQKIND_THIRD: return core.thirdCode;
    case IRQKIND_DATA: return value;
    default: return {};
    }
}

} // namespace

int CCpuSlots::Add(const CpuCore& core, int clock, CBusClient& board) {
    m_slots.push_back(std::make_unique<CpuSlot>(core, clock, board));
    return Count() - 1;
}

bool CCpuSlots::WithinCapacity() const {
    return m_slots.size() <= kMaxCpus &&
           std::ranges::all_of(m_slots, [](const auto& slot) { return slot->map.regions.size() <= kMaxRegions; });
}

void CCpuSlots::SwapIn(Holder& holder, CpuSlot& slot) {
    // The outgoing CPU's latest registers exist only in the core, so they must be saved before the
    // load overwrites them.
    if (holder.current)
        holder.core->getContext(holder.current->context);
    slot.core->setContext(slot.context);
    holder.current = &slot;
}

void CCpuSlots::Reset() {
    for (const auto& slot : m_slots) {
        SwitchCpu(*slot);
        slot->core->reset(slot->bus);
        slot->core->traceOff();
    }
    if (!m_slots.empty())
        SwitchCpu(*m_slots.front());
}

// A handler of one CPU may interrupt another of the same core, so the CPU that was current is made so again.
void CCpuSlots::RaiseInterrupt(int cpu, InterruptKind kind, int value) {
    CpuSlot& target = *m_slots[cpu];
    const std::optional<int> code = InterruptCode(*target.core, kind, value);
    if (!code)
        return;

    // Copied before the switch changes it. It is null if no CPU of this core has been current yet,
    // and then the target stays current.
    CpuSlot* const current = HolderOf(*target.core).current;
    SwitchCpu(target);
    target.core->setIrqLine(*code);
    if (current)
        SwitchCpu(*current);
}

void CCpuSlots::PlanBlock(double seconds, int slices) {
    for (const auto& slot : m_slots) {
        const int cycles = static_cast<int>(slot->clock * seconds);
        // 10003 cycles over 10 slices give 1000 each, with 3 extra. The number of slices must not
        // be zero.
        slot->cyclesPerSlice = cycles / slices;
        slot->extraCycles = cycles % slices;
    }
}

} // namespace vorna
