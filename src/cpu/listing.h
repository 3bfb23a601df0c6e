#pragma once

#include "common/types.h"

#include <string>
#include <string_view>
#include <utility>

namespace vorna {

// A status register as text: from bit 7 down, the bit's letter where it is set and a dot where it is clear.
inline std::string FlagLetters(std::string_view letters, u8 flags) {
    std::string text;
    for (const char letter : letters.substr(0, 8))
        text += Bit(flags, 7 - static_cast<int>(text.size())) ? letter : '.';
    return text;
}

// Walks over the operands of one instruction, whose opcode the caller has read. Addresses wrap at 16 bits.
// Each call moves on, so two of them must not be arguments of the same function.
template <typename ReadByte>
class COperandReader {
public:
    COperandReader(u16 instruction, ReadByte read, int opcodeLength = 1)
        : m_read(std::move(read)), m_nStart(instruction), m_nLength(opcodeLength) {}

    u8 Byte() { return m_read(static_cast<u16>(m_nStart + m_nLength++)); }
    u16 LittleEndianWord() {
        const u8 low = Byte();
        return Byte() << 8 | low;
    }
    u16 BigEndianWord() {
        const u8 high = Byte();
        return high << 8 | Byte();
    }

    // Takes a signed byte, which counts from the address after it.
    u16 BranchTarget() {
        const s8 offset = static_cast<s8>(Byte());
        return NextAddress() + offset;
    }

    int Length() const { return m_nLength; }
    u16 NextAddress() const { return m_nStart + m_nLength; }

private:
    ReadByte m_read;
    u16 m_nStart;
    int m_nLength;
};

} // namespace vorna
