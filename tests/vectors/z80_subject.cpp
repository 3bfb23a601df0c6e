/*
 * Describes the Z80 to the vector runner: how to run one vector on the core, and where the core's
 * result may differ from the chip's. Run loads the registers into the core's state, executes, and
 * maps the state back to the names used in the file. Each difference picks its vectors by prefix
 * and opcode through the small predicates, then adjusts the expected outcome or, having no amend
 * function, causes a skip.
 */
#include "cpu/z80/z80.h"
#include "cpu/z80/z80_alu.h"
#include "cpu/z80/z80_opcodes.h"
#include "vectors/vector.h"

namespace vorna::test {

namespace {

using namespace z80;

// Compares the whole prefix, so a longer one such as DD CB does not match.
bool HasIndexPrefix(const Vector& v, IndexForm form) {
    return (v.prefix == kPrefixIx || v.prefix == kPrefixIy) && IndexFormOf(v.opcode) == form;
}

bool HasUselessPrefix(const Vector& v) {
    return HasIndexPrefix(v, IndexForm::None);
}

// A useless prefix leaves the instruction the same, so DD 76 counts as HALT just as 76 does.
bool IsPlain(const Vector& v, int opcode) {
    return v.opcode == opcode && (v.prefix == 0 || HasUselessPrefix(v));
}

// The mask drops the bits in which related opcodes differ. Mask 0xE6 with 0xA2 accepts A2, A3, AA,
// AB, B2, B3, BA and BB, the whole block input and output group.
bool IsExtended(const Vector& v, int mask, int opcode) {
    return v.prefix == kPrefixExtended && (v.opcode & mask) == opcode;
}

// Expects the vector's memory to be in the rig already, and throws if a register it asks for is
// not in the vector.
Outcome Run(CCpuRig& rig, const Vector& vector) {
    const auto word = [&](const char* name) { return static_cast<u16>(vector.registers.at(name)); };
    const auto byte = [&](const char* name) { return static_cast<u8>(word(name)); };
    const auto pair = [&](const char* high, const char* low) { return static_cast<u16>(word(high) << 8 | word(low)); };
    // Set receives a complete state, so the bus pointer has to be given along with the registers.
    // R goes in twice because the state holds its bit 7 apart in r7; the result below joins the
    // two again.
    rig.Set(Z80State{.af = pair("a", "f"),
                     .bc = pair("b", "c"),
                     .de = pair("d", "e"),
                     .hl = pair("h", "l"),
                     .ix = word("ix"),
                     .iy = word("iy"),
                     .pc = word("pc"),
                     .sp = word("sp"),
                     .af2 = word("af_"),
                     .bc2 = word("bc_"),
                     .de2 = word("de_"),
                     .hl2 = word("hl_"),
                     .iff1 = byte("iff1") != 0,
                     .iff2 = byte("iff2") != 0,
                     .im = byte("im"),
                     .i = byte("i"),
                     .r = byte("r"),
                     .r7 = byte("r"),
                     .irqVector = kZ80NoInterrupt,
                     .bus = &rig.bus});

    int cycles = rig.core.execute(0);
    // The core takes a useless prefix as a step of its own, so the opcode behind it needs a second
    // call, and the cycles of both count.
    if (HasUselessPrefix(vector))
        cycles += rig.core.execute(0);

    const auto s = rig.Get<Z80State>();
    // clang-format off
    return {.registers = {{"a", s.af >> 8}, {"f", s.af & 0xFF}, {"b", s.bc >> 8}, {"c", s.bc & 0xFF},
                          {"d", s.de >> 8}, {"e", s.de & 0xFF}, {"h", s.hl >> 8}, {"l", s.hl & 0xFF},
                          {"ix", s.ix}, {"iy", s.iy}, {"pc", s.pc}, {"sp", s.sp},
                          {"af_", s.af2}, {"bc_", s.bc2}, {"de_", s.de2}, {"hl_", s.hl2},
                          {"iff1", s.iff1}, {"iff2", s.iff2}, {"im", s.im}, {"i", s.i},
                          {"r", (s.r7 & 0x80) | (s.r & 0x7F)}},
            .cycles = cycles};
    // clang-format on
}

} // namespace

// The names must match the file's columns in number and order, as ParseVector pairs them by
// position. That is why wz, ei, p and q are listed although Run neither loads nor returns them.
// More than one difference can concern the same vector: a HALT behind a useless prefix has both
// its pc and its R amended.
const Subject kZ80Subject = {
    "z80",
    kZ80Core,
    AddressSpace::Narrow,
    {"pc", "sp",  "a",   "f",   "b",   "c",  "d",  "e",    "h",    "l",  "i", "r", "ix",
     "iy", "af_", "bc_", "de_", "hl_", "wz", "im", "iff1", "iff2", "ei", "p", "q"},
    Run,
    {
        {"EI runs the next instruction too when it enables interrupts",
         [](const Vector& v) { return IsPlain(v, kEi) && !v.registers.at("iff1"); }},
        {"F bits 3 and 5 follow the chip only in DAA, POP AF and EX AF,AF'",
         [](const Vector& v) { return !IsPlain(v, 0x27) && !IsPlain(v, 0xF1) && !IsPlain(v, 0x08); },
         [](const Vector&, const Outcome& actual, Outcome& expected) { Excuse("f", kYX, actual, expected); }},
        {"BIT clears P/V, which the maker leaves undefined",
         [](const Vector& v) { return (v.prefix & 0xFF) == kPrefixBits && Opcode(v.opcode).x == 1; },
         [](const Vector&, const Outcome&, Outcome& expected) { expected.registers.at("f") &= ~kPV; }},
        {"block input and output agree only in Z, the one flag that programs test",
         [](const Vector& v) { return IsExtended(v, 0xE6, 0xA2); },
         [](const Vector&, const Outcome& actual, Outcome& expected) { Excuse("f", ~kZ, actual, expected); }},
        {"RETI leaves IFF1 alone, as the maker documents it", [](const Vector& v) { return IsExtended(v, 0xCF, 0x4D); },
         [](const Vector& v, const Outcome&, Outcome& expected) {
             // Takes the value from before the instruction, overriding what the chip did.
             expected.registers["iff1"] = v.registers.at("iff1");
         }},
        {"pc stays on a HALT until an interrupt ends it", [](const Vector& v) { return IsPlain(v, kHalt); },
         [](const Vector&, const Outcome&, Outcome& expected) {
             // The cast wraps at the bottom of memory: an expected pc of 0 becomes 0xFFFF, where
             // the HALT stands.
             expected.registers["pc"] = u16(expected.registers["pc"] - 1);
         }},
        {"an opcode without an indexed form is fetched again after its prefix, which R counts", HasUselessPrefix,
         [](const Vector&, const Outcome&, Outcome& expected) {
             int& r = expected.registers["r"];
             // Only the low seven bits count and bit 7 stays, so 0x7F becomes 0x00 and 0xFF
             // becomes 0x80.
             r = (r & 0x80) | ((r + 1) & 0x7F);
         }},
        {"the halves of IX and IY cost 9 cycles, which the boards are tuned to",
         [](const Vector& v) { return HasIndexPrefix(v, IndexForm::Half); },
         [](const Vector&, const Outcome&, Outcome& expected) { expected.cycles = 9; }},
    },
};

} // namespace vorna::test
