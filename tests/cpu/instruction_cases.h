/*
 * Lets a CPU test state its registers and memory as short text lists and compare them with a live
 * core. CCoreTest takes a map from names to accessors, and Start turns a list into the state to
 * run from. The checks apply a second list to a copy of the state and memory, then compare that
 * copy with the core, so unexpected changes to a named register or to memory fail as well.
 */
#pragma once

#include "cpu/cpu_rig.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>

namespace vorna::test {

// "86 10" or "8610".
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

// One instruction. `before` and `after` are lists like "a=7F x=1234 @2000=ABCD", in which @ names memory. What `after`
// leaves out must not change, but for pc, which must have passed the code.
struct InstructionCase {
    const char* name;
    const char* code;
    const char* before;
    const char* after;
    int cycles;
};

// A CPU whose registers have names.
template <typename State>
class CCoreTest : public testing::Test, public CCpuRig {
protected:
    struct Register {
        template <typename T>
        Register(T State::*member)
            : get([=](const State& state) { return state.*member; }),
              set([=](State& state, int value) { state.*member = value; }) {}
        // For a place that no member pointer can name, such as an array element. The getter copies
        // the state because `place` returns a mutable reference.
        explicit Register(auto place)
            : get([=](State state) { return place(state); }),
              set([=](State& state, int value) { place(state) = value; }) {}

        std::function<int(const State&)> get;
        std::function<void(State&, int)> set;
    };

    CCoreTest(const CpuCore& cpuCore, std::map<std::string, Register> registers)
        : CCpuRig(cpuCore), m_registers(std::move(registers)) {}

    virtual int Run(int cycles) { return core.execute(cycles); }
    State Cpu() const { return Get<State>(); }

    // Clears everything, resets the CPU and has it stand at the code.
    void Start(int origin, const std::string& code, const std::string& settings = "") {
        std::ranges::fill(map.memory, 0);
        core.setContext({});
        Reset();
        Poke(origin, Hex(code));
        // The order matters: code goes in after the clearing, and the settings come last, so they
        // may replace pc or bytes of the code.
        State state = Cpu();
        state.pc = origin;
        Apply(settings, state, map.memory);
        Set(state);
    }

    // Succeeds when all that the list names has these values.
    testing::AssertionResult Holds(const std::string& settings) const {
        // The list is laid over the present state, so whatever it leaves out compares equal to
        // itself.
        State state = Cpu();
        Bytes memory = map.memory;
        Apply(settings, state, memory);
        return Equals(state, memory);
    }

    void CheckInstructions(int origin, const std::string& defaults, std::span<const InstructionCase> cases) {
        for (const InstructionCase& c : cases) {
            Start(origin, c.code, defaults + ' ' + c.before);
            State state = Cpu();
            Bytes memory = map.memory;
            // Taken before the run, this copy is the expectation. A pc in `after` replaces the
            // sum; a case with empty code places its bytes through `before` and must name pc
            // there.
            state.pc += Hex(c.code).size();
            Apply(c.after, state, memory);

            EXPECT_EQ(Run(0), c.cycles) << c.name;
            EXPECT_TRUE(Equals(state, memory)) << c.name;
        }
    }

    void CheckListing(int origin, std::initializer_list<std::pair<const char*, std::string>> lines) {
        for (const auto& [code, text] : lines) {
            Start(origin, code);
            const Disassembly line = core.disassemble(origin);
            EXPECT_EQ(line.text, text);
            EXPECT_EQ(line.length, std::ssize(Hex(code))) << text;
        }
    }

private:
    void Apply(const std::string& settings, State& state, Bytes& memory) const {
        std::istringstream in(settings);
        // Numbers are hexadecimal, and memory values are byte pairs: @1FE=C640 puts C6 at 1FE and
        // 40 at 1FF. They must fit in the memory. An unknown register name throws from at().
        for (std::string name, value; std::getline(in >> std::ws, name, '=') >> value;) {
            if (name[0] == '@')
                std::ranges::copy(Hex(value), memory.begin() + std::stoi(name.substr(1), nullptr, 16));
            else
                m_registers.at(name).set(state, std::stoi(value, nullptr, 16));
        }
    }

    testing::AssertionResult Equals(const State& state, const Bytes& memory) const {
        std::ostringstream wrong;
        wrong << std::hex << std::uppercase;
        for (const auto& [name, reg] : m_registers) {
            if (reg.get(Cpu()) != reg.get(state))
                wrong << ' ' << name << '=' << reg.get(Cpu());
        }
        if (memory != map.memory) {
            // Only the first differing byte is reported, with the value the core left there.
            const auto first = std::ranges::mismatch(map.memory, memory).in1;
            wrong << " @" << first - map.memory.begin() << '=' << +*first;
        }
        // The << binds tighter than ?:, so the text is added to the failure alone.
        return wrong.str().empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << "but" << wrong.str();
    }

    std::map<std::string, Register> m_registers;
};

} // namespace vorna::test
