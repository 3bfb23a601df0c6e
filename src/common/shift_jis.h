#pragma once

#include "common/text.h"
#include "common/types.h"

#include <string_view>

namespace vorna {

// The first byte of a two-byte Shift-JIS character.
constexpr bool IsShiftJisLead(int byte) {
    return InRange(byte, 0x81, 0x9F) || InRange(byte, 0xE0, 0xFC);
}

// Steps through a user's text file byte by byte and keeps count of the line it is in.
class CShiftJisScanner {
public:
    static constexpr int kEnd = -1;
    static constexpr int kCtrlZ = 0x1A; // old editors end a file with it

    explicit CShiftJisScanner(std::string_view text) : m_rest(text) {
        if (m_rest.starts_with(kByteOrderMark))
            m_rest.remove_prefix(kByteOrderMark.size());
    }

    // White space within a line.
    static constexpr bool IsBlank(int byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == kCtrlZ; }

    // Counted from 1.
    int Line() const { return m_nLine; }

    // A byte still to come, or kEnd.
    int Peek(std::size_t ahead = 0) const { return ahead < m_rest.size() ? static_cast<u8>(m_rest[ahead]) : kEnd; }

    // Takes the next byte, or gives kEnd.
    int Get() {
        const int byte = Peek();
        if (byte != kEnd)
            m_rest.remove_prefix(1);
        if (byte == '\n')
            ++m_nLine;
        return byte;
    }

    // Takes the next character, of one or two bytes; empty at the end. A line feed is never a trail byte: text in
    // another encoding often ends its lines in what looks like a lead byte.
    std::string_view GetCharacter() {
        const bool pair = IsShiftJisLead(Peek()) && Peek(1) != '\n';
        const std::string_view character = m_rest.substr(0, pair ? 2 : 1);
        for (std::size_t i = 0; i < character.size(); ++i)
            Get();
        return character;
    }

    // Moves past the next line feed or ^Z. False when the text ends first.
    bool SkipLine() {
        for (int first = Peek(); first != kEnd; first = Peek()) {
            GetCharacter();
            if (first == '\n' || first == kCtrlZ)
                return true;
        }
        return false;
    }

private:
    std::string_view m_rest;
    int m_nLine = 1;
};

} // namespace vorna
