/*
 * Fits the H6280 core to the vector runner. Run loads the registers of a vector, executes its
 * instruction and hands back registers and cycles, while the runner itself handles memory and
 * ports. The subject at the end also lists where the core departs from the vectors on purpose. An
 * entry with an amend function rewrites the expected outcome, and one without it causes the vector
 * to be skipped.
 */
#include "cpu/h6280/h6280.h"
#include "cpu/h6280/h6280_opcodes.h"
#include "vectors/vector.h"

#include <bit>

namespace vorna::test {

namespace {

using namespace h6280;

std::string MappingName(int n) {
    // Works for a single digit only, which is enough for m0 to m7.
    return {'m', static_cast<char>('0' + n)};
}

H6280State StateOf(const Vector& vector) {
    const auto byte = [&](const std::string& name) { return static_cast<u8>(vector.registers.at(name)); };
    H6280State state{.pc = static_cast<u16>(vector.registers.at("pc")),
                     .sp = byte("s"),
                     .a = byte("a"),
                     .x = byte("x"),
                     .y = byte("y"),
                     .p = byte("p")};
    for (int n = 0; n < std::ssize(state.mmr); ++n)
        state.mmr[n] = byte(MappingName(n));
    return state;
}

Outcome Run(CCpuRig& rig, const Vector& vector) {
    H6280State s = StateOf(vector);
    // StateOf leaves the bus unset, so it has to be filled in before the state goes to the core.
    s.bus = &rig.bus;
    rig.Set(s);
    // The budget is 0 because a vector covers a single instruction, and the result is taken as the
    // cycles of that instruction.
    const int cycles = rig.core.execute(0);

    s = rig.Get<H6280State>();
    Registers registers = {{"pc", s.pc}, {"s", s.sp}, {"a", s.a}, {"x", s.x}, {"y", s.y}, {"p", s.p}};
    for (int n = 0; n < std::ssize(s.mmr); ++n)
        registers[MappingName(n)] = s.mmr[n];
    return {.registers = registers, .cycles = cycles};
}

template <Mnemonic... mnemonics>
bool IsOneOf(const Vector& v) {
    return ((H6280_OpInfo[v.opcode].mnemonic == mnemonics) || ...);
}

bool IsDecimal(const Vector& v) {
    return IsOneOf<ADC, SBC>(v) && (v.registers.at("p") & kD);
}

int InstructionByte(const Vector& v, int offset) {
    const H6280State state = StateOf(v);
    // The vector lists physical addresses, so the program counter goes through the mapping
    // registers first. A byte that is not listed counts as 0.
    const auto byte = v.memory.find(state.Physical(state.pc + offset));
    return byte == v.memory.end() ? 0 : byte->second;
}

bool BranchesBackByTwo(const Vector& v) {
    const Mode mode = H6280_OpInfo[v.opcode].mode;
    // The distance is the last byte of the instruction, and -2 from the byte after it leads to
    // offsetAt - 1. From 0x4000 that is 0x4000 itself for Rel and 0x4001 for ZpRel. A branch that
    // is not taken ends beyond both.
    const int offsetAt = mode == ZpRel ? 2 : 1;
    return (mode == Rel || mode == ZpRel) && v.expected.registers.at("pc") == u16(v.registers.at("pc") + offsetAt - 1);
}

// The chip stacks P with B set and T clear, and never holds B.
void AmendStackedFlags(const Vector& v, const Outcome&, Outcome& expected) {
    const H6280State state = StateOf(v);
    const bool isBreak = IsOneOf<BRK>(v);
    // BRK pushes the two bytes of the return address before P, so P lands two places lower. The u8
    // wraps within the stack page: from 1 it goes to 0xFF.
    const u8 slot = isBreak ? state.sp - 2 : state.sp;
    expected.memory[state.Physical(kStackPage | slot)] = isBreak ? state.p | kB : state.p;
    expected.registers["p"] |= isBreak ? kB : 0;
}

void AmendPulledFlags(const Vector& v, const Outcome&, Outcome& expected) {
    const H6280State state = StateOf(v);
    // Both instructions pull P first, from the place above the stack pointer, which wraps from
    // 0xFF to 0.
    expected.registers["p"] |= expected.memory[state.Physical(kStackPage | u8(state.sp + 1))] & kB;
}

} // namespace

const Subject kH6280Subject = {
    "huc6280",
    kH6280Core,
    AddressSpace::Wide,
    {"pc", "s", "a", "x", "y", "p", "m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7"},
    Run,
    {
        {"TMA without exactly one bit, which the maker leaves undefined",
         [](const Vector& v) { return IsOneOf<TMA>(v) && !std::has_single_bit<u8>(InstructionByte(v, 1)); }},
        {"B is a bit of P like any other, and BRK and PHP stack T as it stands", IsOneOf<BRK, PHP>, AmendStackedFlags},
        {"PLP and RTI load B too", IsOneOf<PLP, RTI>, AmendPulledFlags},
        {"decimal mode costs no extra cycle and sets V, which the chip leaves alone", IsDecimal,
         [](const Vector&, const Outcome& actual, Outcome& expected) {
             --expected.cycles;
             Excuse("p", kV, actual, expected);
         }},
        {"CSL and CSH cost nothing: there is only one speed", IsOneOf<CSL, CSH>,
         [](const Vector&, const Outcome&, Outcome& expected) { expected.cycles = 0; }},
        {"a branch by -2 counts as an idle loop and settles the budget at 0", BranchesBackByTwo,
         [](const Vector&, const Outcome&, Outcome& expected) { expected.cycles = 0; }},
        {"ST0, ST1 and ST2 write to ports 0, 2 and 3", IsOneOf<ST0, ST1, ST2>,
         [](const Vector& v, const Outcome&, Outcome& expected) {
             // The opcodes are 0x03, 0x13 and 0x23, so the upper digit is the index: ST1 gives 1
             // and so port 2. The value is the byte after the opcode.
             expected.portWrites = {{std::array{0, 2, 3}[v.opcode >> 4], InstructionByte(v, 1)}};
         }},
    },
};

} // namespace vorna::test
