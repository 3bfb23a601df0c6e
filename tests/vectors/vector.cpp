/*
 * Turns one text line into a Vector: the state before an instruction and the outcome expected
 * after it. Parse takes the fields from one stream strictly left to right, so the order of its
 * calls is the format and a parser object serves for one line. The helpers do not stop at bad
 * text: they clear m_bSound and carry on, and Parse judges the flag at its end.
 */
#include "vectors/vector.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace vorna::test {

namespace {

// opcode#index | registers before | memory before | registers changed | memory changed | cycles | ports
class CVectorParser {
public:
    // The added '|' closes the last field, so an empty port list still counts as a field instead
    // of making getline fail.
    explicit CVectorParser(const std::string& line) : m_line(line + '|') {}

    std::optional<Vector> Parse(const std::vector<std::string>& registerNames) {
        Vector vector{.name = NextField()};
        // "ddcb46#3" gives 0xDDCB46, hence prefix 0xDDCB and opcode 0x46.
        const int bytes = Number(Split(vector.name, '#').first);
        vector.prefix = bytes >> 8;
        vector.opcode = bytes & 0xFF;

        const std::vector<std::string> values = NextWords();
        if (values.size() != registerNames.size())
            return {};
        for (std::size_t n = 0; n < values.size(); ++n)
            vector.registers[registerNames[n]] = Number(values[n]);
        ReadMemory(vector.memory);

        // The line lists only what changes, so the outcome starts as a copy of the state before.
        // The copy has to come ahead of the reads that alter it.
        vector.expected = {vector.registers, vector.memory};
        ReadChangedRegisters(vector.expected.registers);
        ReadMemory(vector.expected.memory);
        vector.expected.cycles = Number(NextField(), 10);
        ReadPorts(vector.expected);
        // m_line tests false once a field was missing.
        return m_bSound && m_line ? std::optional(vector) : std::nullopt;
    }

private:
    std::string NextField() {
        std::string field;
        std::getline(m_line, field, '|');
        return field;
    }

    std::vector<std::string> NextWords() {
        std::istringstream field(NextField());
        return {std::istream_iterator<std::string>(field), {}};
    }

    std::pair<std::string, std::string> Split(const std::string& word, char separator) {
        const std::size_t at = word.find(separator);
        m_bSound &= at != word.npos;
        // Without a separator at + 1 wraps to 0, so both halves are the whole word and substr does
        // not throw.
        return {word.substr(0, at), word.substr(at + 1)};
    }

    int Number(std::string_view text, int base = 16) {
        u32 value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
        // Empty text and leftover characters, blanks included, make the line malformed.
        m_bSound &= error == std::errc() && end == text.data() + text.size() && value <= 0xFFFFFF;
        return value & 0xFFFFFF;
    }

    void ReadMemory(Memory& memory) {
        for (const std::string& word : NextWords()) {
            const auto [address, bytes] = Split(word, ':');
            // "c000:3e01" puts 3e at c000 and 01 at c001.
            for (int n = 0; 2 * n < std::ssize(bytes); ++n)
                memory[Number(address) + n] = Number(bytes.substr(2 * n, 2));
        }
    }

    void ReadChangedRegisters(Registers& registers) {
        for (const std::string& word : NextWords()) {
            const auto [name, value] = Split(word, '=');
            // This check must precede the assignment, because indexing the map adds an unknown
            // name.
            m_bSound &= registers.contains(name);
            registers[name] = Number(value);
        }
    }

    void ReadPorts(Outcome& outcome) {
        for (const std::string& word : NextWords()) {
            const auto [port, value] = Split(word.substr(1), ':');
            m_bSound &= word[0] == 'r' || word[0] == 'w';
            (word[0] == 'r' ? outcome.portReads : outcome.portWrites).push_back({Number(port), Number(value)});
        }
    }

    std::istringstream m_line;
    bool m_bSound = true;
};

} // namespace

std::optional<Vector> ParseVector(const std::string& line, const std::vector<std::string>& registerNames) {
    return CVectorParser(line).Parse(registerNames);
}

} // namespace vorna::test
