#pragma once

#include "cpu/cpu_core.h"

namespace vorna {

// What a debugger leaves with a CPU. It travels with the context and has no effect on how the CPU runs.
struct DebugSwitches {
    static constexpr u16 kNoBreakpoint = 0xFFFF;

    bool trace = false;
    u16 breakpoint = 0;
    u16 stepOverAddress = 0;
};

// Completes a core's table with the entries that are the same for every core. `live` is the core's live state
// record, which has its DebugSwitches in a member `debug`.
template <auto& live>
constexpr CpuCore WithStateEntries(CpuCore core) {
    using State = std::remove_reference_t<decltype(live)>;
    core.setContext = [](const CpuContext& context) { live = context.Load<State>(); };
    core.getContext = [](CpuContext& context) { context.Store(live); };
    core.traceOn = [] { live.debug.trace = true; };
    core.traceOff = [] { live.debug.trace = false; };
    core.setBreakpoint = [](int address) { live.debug.breakpoint = static_cast<u16>(address); };
    core.clearBreakpoint = [] { live.debug.breakpoint = DebugSwitches::kNoBreakpoint; };
    core.setStepOverAddress = [](int address) { live.debug.stepOverAddress = static_cast<u16>(address); };
    return core;
}

// The two text entries, from functions of a state record. A CPU that was never reset has no bus and shows nothing.
template <auto& live, RegisterDump (*dump)(const std::remove_reference_t<decltype(live)>&)>
RegisterDump DumpEntry() {
    if (!live.bus)
        return {};
    return dump(live);
}

// `disassemble` takes the bus, or the whole record where the registers map the addresses.
template <auto& live, auto disassemble>
Disassembly DisassembleEntry(int address) {
    if (!live.bus)
        return {};
    if constexpr (std::is_invocable_v<decltype(disassemble), CMemoryBus&, u16>)
        return disassemble(*live.bus, static_cast<u16>(address));
    else
        return disassemble(live, static_cast<u16>(address));
}

} // namespace vorna
