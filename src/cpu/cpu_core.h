#pragma once

#include "common/types.h"

#include <array>
#include <cstring>
#include <string>
#include <type_traits>

namespace vorna {

class CMemoryBus;

// A save area for the registers of any core. A new one is the state in which every register is 0.
class CpuContext {
    static constexpr size_t kSize = 192; // the I8039 brings 128 bytes of RAM along

public:
    template <typename State>
    static constexpr bool kFits = std::is_trivially_copyable_v<State> && sizeof(State) <= kSize;

    template <typename State>
    void Store(const State& state) {
        static_assert(kFits<State>);
        std::memcpy(m_bytes.data(), &state, sizeof state);
    }

    template <typename State>
    State Load() const {
        static_assert(kFits<State>);
        State state;
        std::memcpy(static_cast<void*>(&state), m_bytes.data(), sizeof state);
        return state;
    }

private:
    alignas(16) std::array<std::byte, kSize> m_bytes{};
};

struct Disassembly {
    std::string text;
    int length = 0; // of the instruction, in bytes
};

struct RegisterDump {
    std::array<std::string, 3> lines;
    int nextAddress = 0; // of the instruction after the one at pc
};

// The entry points of a core. Each core has one set of live registers for the whole process, and all entries work on
// that; the host swaps the CPUs of a board in and out with setContext and getContext. It may do so, and may call
// setIrqLine, from inside any bus access.
struct CpuCore {
    void (*reset)(CMemoryBus& bus);
    int (*execute)(int cycles); // returns the cycles used
    void (*setIrqLine)(int code);
    void (*setContext)(const CpuContext& context);
    void (*getContext)(CpuContext& context);

    // For a debugger.
    void (*traceOn)();
    void (*traceOff)();
    RegisterDump (*dumpRegisters)();
    Disassembly (*disassemble)(int address);
    void (*setBreakpoint)(int address);
    void (*clearBreakpoint)();
    void (*setStepOverAddress)(int address);

    // What setIrqLine takes for each of the interrupt inputs.
    int irqCode;
    int secondCode; // FIRQ, IRQ2 or output compare
    int thirdCode;
    int nmiCode;
};

} // namespace vorna
