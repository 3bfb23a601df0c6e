#pragma once

#include "cpu/cpu_rig.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::test {

using Registers = std::map<std::string, int>;
using Memory = std::map<int, int>;

// Where one instruction leaves a CPU.
struct Outcome {
    Registers registers;
    Memory memory;
    int cycles = 0;
    std::vector<BusAccess> portReads, portWrites;

    bool operator==(const Outcome&) const = default;
};

// One line of a file.
struct Vector {
    std::string name;
    int prefix = 0; // the bytes ahead of the opcode, as one number
    int opcode = 0;
    Registers registers;
    Memory memory;
    Outcome expected;
};

// A point in which a core leaves the chip on purpose.
struct Difference {
    const char* reason;
    bool (*concerns)(const Vector& vector);
    // Turns what the chip does into what the core should do. Without it the vector is skipped.
    void (*amend)(const Vector& vector, const Outcome& actual, Outcome& expected) = nullptr;
};

// All that the runner knows of one kind of CPU.
struct Subject {
    std::string_view name;
    const CpuCore& core;
    AddressSpace space;
    std::vector<std::string> registerNames; // in the order of the file
    // Runs the vector's instruction in memory that is ready for it, and gives the registers and the cycles.
    Outcome (*run)(CCpuRig& rig, const Vector& vector);
    std::vector<Difference> differences;
};

extern const Subject kZ80Subject;
extern const Subject kH6280Subject;

// Nothing if the line is malformed.
std::optional<Vector> ParseVector(const std::string& line, const std::vector<std::string>& registerNames);

// Lets the core have its way in some bits of a register.
inline void Excuse(const char* name, int bits, const Outcome& actual, Outcome& expected) {
    int& value = expected.registers.at(name);
    value = (value & ~bits) | (actual.registers.at(name) & bits);
}

} // namespace vorna::test
