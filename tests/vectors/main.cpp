// vorna-cpu-vectors: holds a CPU core against a file of single instructions with their known outcomes.

#include "common/text.h"
#include "vectors/vector.h"

#include <cstdio>
#include <fstream>
#include <utility>

namespace vorna::test {

namespace {

// Each access starts with a space, so the text can follow a word directly, and no accesses give an
// empty text.
std::string Describe(const std::vector<BusAccess>& accesses) {
    std::string text;
    for (const BusAccess& access : accesses)
        text += Format(" %04x:%02x", access.address, access.value);
    return text;
}

// Names each value that differs. The walk goes over the actual memory, in which CRunner::Run has
// put the addresses the vector expects as well as those written, so an address that is not
// expected must be a stray write. Each register the core reports has to be among the expected
// ones, or at() throws.
std::string DescribeMismatch(const Outcome& actual, const Outcome& expected) {
    std::string text;
    for (const auto& [name, value] : actual.registers)
        if (value != expected.registers.at(name))
            text += Format(" %s=%x, not %x;", name.c_str(), value, expected.registers.at(name));
    for (const auto& [address, value] : actual.memory) {
        if (!expected.memory.contains(address))
            text += Format(" stray write to %x;", address);
        else if (value != expected.memory.at(address))
            text += Format(" (%x)=%02x, not %02x;", address, value, expected.memory.at(address));
    }
    if (actual.cycles != expected.cycles)
        text += Format(" %d cycles, not %d;", actual.cycles, expected.cycles);
    if (actual.portReads != expected.portReads)
        text +=
            Format(" port reads%s, not%s;", Describe(actual.portReads).c_str(), Describe(expected.portReads).c_str());
    if (actual.portWrites != expected.portWrites)
        text += Format(" port writes%s, not%s;", Describe(actual.portWrites).c_str(),
                       Describe(expected.portWrites).c_str());
    return text;
}

// Takes a file line by line, counts what passes, fails or is skipped, and sums up in Report. One
// rig serves all vectors, so Run has to clear it after each.
class CRunner {
public:
    explicit CRunner(const Subject& subject)
        : m_subject(subject), m_rig(subject.core, subject.space), m_uses(subject.differences.size()) {
        m_rig.map.regions.front().writeKind = REGION_BOARD; // so that no write goes unseen
        // Follows the change to the map, so that the bus is built with it.
        m_rig.bus.Build();
    }

    void RunLine(const std::string& line) {
        const std::optional<Vector> vector = ParseVector(line, m_subject.registerNames);
        if (!vector)
            Fail("malformed line", line);
        else if (IsSkipped(*vector))
            ++m_nSkipped;
        else
            Check(*vector);
    }

    // Tells whether the file has passed.
    bool Report() const {
        std::puts("Deliberate differences, and the vectors in which they showed:");
        for (std::size_t n = 0; n < m_uses.size(); ++n) {
            const Difference& difference = m_subject.differences[n];
            std::printf("%6d %s  %s\n", m_uses[n], difference.amend ? "amended" : "skipped", difference.reason);
        }
        std::printf("%d passed, %d failed, %d skipped\n", m_nPassed, m_nFailed, m_nSkipped);
        // A file in which nothing passed, because it was empty or all its vectors were skipped,
        // does not count as passed.
        return m_nFailed == 0 && m_nPassed > 0;
    }

private:
    // Only the first difference that applies is counted. This has to run before Check, which calls
    // amend without testing that there is one.
    bool IsSkipped(const Vector& vector) {
        for (std::size_t n = 0; n < m_uses.size(); ++n) {
            if (const Difference& difference = m_subject.differences[n];
                !difference.amend && difference.concerns(vector)) {
                ++m_uses[n];
                return true;
            }
        }
        return false;
    }

    void Check(const Vector& vector) {
        const Outcome actual = Run(vector);
        Outcome expected = vector.expected;
        // Registers that the core does not report are left out of the comparison.
        std::erase_if(expected.registers, [&](const auto& entry) { return !actual.registers.contains(entry.first); });
        for (std::size_t n = 0; n < m_uses.size(); ++n) {
            if (const Difference& difference = m_subject.differences[n]; difference.concerns(vector)) {
                // Amendments build on each other in the order of the list. The copy shows whether
                // this one changed anything, so a vector whose outcome stays the same is not
                // counted as a use.
                const Outcome unamended = expected;
                difference.amend(vector, actual, expected);
                m_uses[n] += expected != unamended;
            }
        }
        if (actual == expected)
            ++m_nPassed;
        else
            Fail(vector.name, DescribeMismatch(actual, expected));
    }

    // Leaves the rig as empty as it found it.
    Outcome Run(const Vector& vector) {
        for (const auto& [address, value] : vector.memory)
            m_rig.At(address) = value;
        for (const BusAccess& read : vector.expected.portReads)
            m_rig.portInputs[read.address] = read.value;

        Outcome actual = m_subject.run(m_rig, vector);
        // The exchange takes the record and leaves an empty one for the next vector.
        actual.portReads = std::exchange(m_rig.portReads, {});
        actual.portWrites = std::exchange(m_rig.portWrites, {});
        m_rig.portInputs.clear();
        // First collects the addresses, those expected and those written. emplace leaves an
        // address alone that is already there, and the 0 is replaced below.
        actual.memory = vector.expected.memory;
        for (const BusAccess& write : std::exchange(m_rig.writes, {}))
            actual.memory.emplace(write.address, 0);
        // Reads the final value of each address and sets the memory back to 0 in one go. An
        // address that a vector sets up is cleared only if it is also expected or was written, so
        // vectors should list it in both places.
        for (auto& [address, value] : actual.memory)
            value = std::exchange(m_rig.At(address), 0);
        return actual;
    }

    void Fail(const std::string& what, const std::string& detail) {
        // Malformed lines count here too, so one of them is enough to fail the file.
        ++m_nFailed;
        std::printf("%s:%s\n", what.c_str(), detail.c_str());
    }

    const Subject& m_subject;
    CCpuRig m_rig;
    std::vector<int> m_uses; // of each difference
    int m_nPassed = 0;
    int m_nFailed = 0;
    int m_nSkipped = 0;
};

int RunFile(const Subject& subject, const char* path) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "vorna-cpu-vectors: cannot read %s\n", path);
        return 1;
    }
    CRunner runner(subject);
    // Empty lines are passed over and do not count as malformed.
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            runner.RunLine(line);
    return runner.Report() ? 0 : 1;
}

} // namespace

} // namespace vorna::test

int main(int argc, char** argv) {
    using namespace vorna::test;
    // The test of argc comes first, so argv[1] is read only when it exists. An unknown name or a
    // wrong number of arguments ends in the usage text and status 2, apart from the 1 of a failed
    // or unreadable file.
    for (const Subject* subject : {&kZ80Subject, &kH6280Subject})
        if (argc == 3 && subject->name == argv[1])
            return RunFile(*subject, argv[2]);
    std::fputs("usage: vorna-cpu-vectors z80|huc6280 FILE\n", stderr);
    return 2;
}
