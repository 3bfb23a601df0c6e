#include "files/inflate.h"

#include "files/little_endian.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vorna {

namespace {

enum BlockType { BLOCK_STORED, BLOCK_FIXED, BLOCK_DYNAMIC };

constexpr int kMaxCodeLength = 15;
constexpr int kLiteralSymbols = 288;
constexpr int kDistanceSymbols = 32;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kNoSymbol = 0xFFF;

// A length or distance symbol stands for `base` plus the value of some more bits.
struct SymbolRange {
    u16 base;
    u8 extraBits;
};

// The ranges lie end to end. After the first two groups of single values, each group's ranges are twice as wide.
template <std::size_t kCount>
constexpr std::array<SymbolRange, kCount> MakeRanges(int base, int groupSize) {
    std::array<SymbolRange, kCount> ranges{};
    for (int i = 0; i < std::ssize(ranges); ++i) {
        const int extraBits = std::max(i / groupSize - 1, 0);
        ranges[i] = {static_cast<u16>(base), static_cast<u8>(extraBits)};
        base += 1 << extraBits;
    }
    return ranges;
}

constexpr auto kDistances = MakeRanges<30>(1, 2);
constexpr auto kLengths = [] {
    auto ranges = MakeRanges<29>(3, 4);
    ranges.back() = {258, 0}; // the longest match has a symbol of its own
    return ranges;
}();

// Hands out the input's bits, the lowest of each byte first. Past the end it goes on with zeros, so that the decoder
// need ask only once a block whether that has happened.
class CBitReader {
public:
    explicit CBitReader(std::span<const u8> input) : m_input(input) {}

    // Makes at least 56 bits ready, which is enough for a whole match.
    void Refill() {
        m_nBits |= NextWord() << m_nReady;
        m_nNextByte += (63 - m_nReady) / 8;
        m_nReady |= 56;
    }

    u32 Peek(u32 count) const { return m_nBits & ((1u << count) - 1); }

    u32 Take(u32 count) {
        const u32 value = Peek(count);
        m_nBits >>= count;
        m_nReady -= count;
        return value;
    }

    u32 Read(u32 count) {
        Refill();
        return Take(count);
    }

    u32 Ready() const { return m_nReady; }
    bool Overrun() const { return BytesUsed() > m_input.size(); }

    // Moves on to a byte boundary and takes whole bytes, or fewer if the input has no more.
    std::span<const u8> TakeBytes(std::size_t count) {
        const std::span<const u8> rest = m_input.subspan(std::min(BytesUsed(), m_input.size()));
        m_nNextByte = BytesUsed() + count;
        m_nBits = 0;
        m_nReady = 0;
        return rest.first(std::min(count, rest.size()));
    }

private:
    std::size_t BytesUsed() const { return m_nNextByte - m_nReady / 8; }

    u64 NextWord() const {
        if (m_nNextByte + sizeof(u64) <= m_input.size()) [[likely]]
            return LoadLittleEndian<u64>(m_input, m_nNextByte);
        u64 word = 0;
        for (std::size_t i = m_input.size(); i > m_nNextByte; --i)
            word = word << 8 | m_input[i - 1];
        return word;
    }

    std::span<const u8> m_input;
    std::size_t m_nNextByte = 0;
    u64 m_nBits = 0;
    u32 m_nReady = 0;
};

// Huffman codes are sent with their highest bit first, everything else with the lowest.
constexpr u32 Reverse(u32 code, int length) {
    code = (code & 0x5555) << 1 | (code >> 1 & 0x5555);
    code = (code & 0x3333) << 2 | (code >> 2 & 0x3333);
    code = (code & 0x0F0F) << 4 | (code >> 4 & 0x0F0F);
    code = (code & 0x00FF) << 8 | code >> 8;
    return code >> (16 - length);
}

enum class CodeShape { Empty, Incomplete, Complete, Oversubscribed };

// A canonical Huffman code. One look-up decodes a code of up to kTableBits bits; the longer ones, which are rare by
// their nature, are searched for by length.
template <int kTableBits>
class CHuffmanCode {
public:
    // `lengths` gives each symbol's code length, 0 for none.
    constexpr explicit CHuffmanCode(std::span<const u8> lengths) {
        for (const u8 length : lengths)
            ++m_groups[length].count;
        LayOutGroups();
        if (m_shape != CodeShape::Oversubscribed)
            AssignCodes(lengths);
    }

    CodeShape Shape() const { return m_shape; }

    // Takes one code, of which the reader must have enough bits ready. kNoSymbol if it is not part of this set.
    u32 Decode(CBitReader& bits) const {
        Entry entry = m_table[bits.Peek(kTableBits)];
        if (entry.length == 0) [[unlikely]]
            entry = FindLongCode(bits.Peek(kMaxCodeLength));
        bits.Take(entry.length);
        return entry.symbol;
    }

private:
    struct Entry {
        u16 symbol = kNoSymbol;
        u16 length = 0;
    };

    // The codes of one length are consecutive numbers, in the order of their symbols.
    struct Group {
        u32 count = 0;
        u32 firstCode = 0;
        u32 firstIndex = 0; // in m_symbols
    };

    constexpr void LayOutGroups() {
        u32 code = 0;
        u32 total = 0;
        for (Group& group : std::span(m_groups).subspan(1)) {
            group.firstCode = code * 2;
            group.firstIndex = total;
            code = group.firstCode + group.count;
            total += group.count;
        }

        constexpr u32 kCodeSpace = 1 << kMaxCodeLength;
        const bool loneSymbol = total == 1 && m_groups[1].count == 1; // it cannot be sent in less than one bit
        if (code > kCodeSpace)
            m_shape = CodeShape::Oversubscribed;
        else if (code == kCodeSpace || loneSymbol)
            m_shape = CodeShape::Complete;
        else if (total > 0)
            m_shape = CodeShape::Incomplete;
    }

    constexpr void AssignCodes(std::span<const u8> lengths) {
        std::array<u32, kMaxCodeLength + 1> assigned{};
        for (u16 symbol = 0; symbol < lengths.size(); ++symbol) {
            const u8 length = lengths[symbol];
            if (length == 0)
                continue;
            const Group& group = m_groups[length];
            const u32 rank = assigned[length]++;
            m_symbols[group.firstIndex + rank] = symbol;
            if (length > kTableBits)
                continue;
            for (u32 slot = Reverse(group.firstCode + rank, length); slot < m_table.size(); slot += 1u << length)
                m_table[slot] = {symbol, length};
        }
    }

    Entry FindLongCode(u32 nextBits) const {
        const u32 longest = Reverse(nextBits, kMaxCodeLength);
        for (u16 length = kTableBits + 1; length <= kMaxCodeLength; ++length) {
            const Group& group = m_groups[length];
            const u32 rank = (longest >> (kMaxCodeLength - length)) - group.firstCode;
            if (rank < group.count)
                return {m_symbols[group.firstIndex + rank], length};
        }
        return {};
    }

    std::array<Entry, 1 << kTableBits> m_table{};
    std::array<Group, kMaxCodeLength + 1> m_groups{};
    std::array<u16, kLiteralSymbols> m_symbols{}; // in the order of their codes
    CodeShape m_shape = CodeShape::Empty;
};

using CLiteralCode = CHuffmanCode<11>; // literals, the end of the block and match lengths
using CDistanceCode = CHuffmanCode<9>;
using CLengthsCode = CHuffmanCode<7>; // the code in which the lengths of those two are sent

constexpr CLiteralCode kFixedLiterals = [] {
    std::array<u8, kLiteralSymbols> lengths{};
    for (int symbol = 0; symbol < kLiteralSymbols; ++symbol)
        lengths[symbol] = InRange(symbol, 144, 255) ? 9 : InRange(symbol, 256, 279) ? 7 : 8;
    return CLiteralCode(lengths);
}();

constexpr CDistanceCode kFixedDistances = [] {
    std::array<u8, kDistanceSymbols> lengths{};
    lengths.fill(5);
    return CDistanceCode(lengths);
}();

// The output so far, which is also the history that matches are copied from.
class COutput {
public:
    explicit COutput(std::span<u8> bytes) : m_bytes(bytes) {}

    std::size_t Size() const { return m_nSize; }

    bool Put(u8 byte) {
        if (Room() == 0)
            return false;
        m_bytes[m_nSize++] = byte;
        return true;
    }

    bool Put(std::span<const u8> bytes) {
        if (bytes.size() > Room())
            return false;
        std::ranges::copy(bytes, m_bytes.subspan(m_nSize).begin());
        m_nSize += bytes.size();
        return true;
    }

    // A match may overlap itself: it then repeats its first `distance` bytes.
    bool Repeat(std::size_t distance, std::size_t length) {
        if (distance > m_nSize || length > Room())
            return false;
        constexpr std::size_t kChunk = 8;
        const std::size_t end = m_nSize + length;
        if (distance >= kChunk && length + kChunk <= Room()) {
            for (std::size_t i = m_nSize; i < end; i += kChunk)
                std::memcpy(&m_bytes[i], &m_bytes[i - distance], kChunk);
        } else if (distance == 1) {
            std::ranges::fill(m_bytes.subspan(m_nSize, length), m_bytes[m_nSize - 1]);
        } else {
            for (std::size_t i = m_nSize; i < end; ++i)
                m_bytes[i] = m_bytes[i - distance];
        }
        m_nSize = end;
        return true;
    }

private:
    std::size_t Room() const { return m_bytes.size() - m_nSize; }

    std::span<u8> m_bytes;
    std::size_t m_nSize = 0;
};

class CInflater {
public:
    CInflater(std::span<const u8> input, std::span<u8> output) : m_bits(input), m_output(output) {}

    std::optional<std::size_t> Run() {
        for (bool last = false; !last;) {
            last = m_bits.Read(1);
            if (!ReadBlock() || m_bits.Overrun())
                return std::nullopt;
        }
        return m_output.Size();
    }

private:
    bool ReadBlock() {
        switch (m_bits.Read(2)) {
        case BLOCK_STORED: return ReadStoredBlock();
        case BLOCK_FIXED: return ReadCodedBlock(kFixedLiterals, kFixedDistances);
        case BLOCK_DYNAMIC: return ReadDynamicBlock();
        default: return false;
        }
    }

    bool ReadStoredBlock() {
        m_bits.Take(m_bits.Ready() % 8);
        const u32 length = m_bits.Read(16);
        const u32 complement = m_bits.Read(16);
        return (length ^ complement) == 0xFFFF && m_output.Put(m_bits.TakeBytes(length));
    }

    bool ReadDynamicBlock() {
        const std::size_t literalCount = m_bits.Read(5) + kFirstLengthSymbol;
        const std::size_t distanceCount = m_bits.Read(5) + 1;
        std::array<u8, kLiteralSymbols + kDistanceSymbols> buffer{};
        const std::span<u8> lengths = std::span(buffer).first(literalCount + distanceCount);
        if (!ReadCodeLengths(ReadLengthsCode(), lengths))
            return false;

        const CLiteralCode literals(lengths.first(literalCount));
        const CDistanceCode distances(lengths.last(distanceCount));
        const bool hasMatches = literalCount > kFirstLengthSymbol;
        if (literals.Shape() != CodeShape::Complete || distances.Shape() == CodeShape::Oversubscribed ||
            (hasMatches && distances.Shape() == CodeShape::Empty))
            return false;
        return ReadCodedBlock(literals, distances);
    }

    CLengthsCode ReadLengthsCode() {
        static constexpr u8 kOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        std::array<u8, std::size(kOrder)> lengths{};
        for (const u8 symbol : std::span(kOrder).first(m_bits.Read(4) + 4))
            lengths[symbol] = m_bits.Read(3);
        return CLengthsCode(lengths);
    }

    bool ReadCodeLengths(const CLengthsCode& code, std::span<u8> lengths) {
        enum { REPEAT_PREVIOUS = 16, FEW_ZEROS, MANY_ZEROS };
        if (code.Shape() != CodeShape::Complete)
            return false;

        u8 length = 0;
        while (!lengths.empty()) {
            m_bits.Refill();
            const u32 symbol = code.Decode(m_bits);
            std::size_t count = 1;
            switch (symbol) {
            case REPEAT_PREVIOUS: count = 3 + m_bits.Take(2); break;
            case FEW_ZEROS: count = 3 + m_bits.Take(3); break;
            case MANY_ZEROS: count = 11 + m_bits.Take(7); break;
            case kNoSymbol: return false;
            }
            if (count > lengths.size())
                return false;
            if (symbol != REPEAT_PREVIOUS)
                length = symbol < REPEAT_PREVIOUS ? symbol : 0;
            std::ranges::fill(lengths.first(count), length);
            lengths = lengths.subspan(count);
        }
        return true;
    }

    // Works on copies: members could not stay in registers, since any byte written might be one of them.
    bool ReadCodedBlock(const CLiteralCode& literals, const CDistanceCode& distances) {
        CBitReader bits = m_bits;
        COutput output = m_output;
        for (;;) {
            if (bits.Ready() < kMaxCodeLength)
                bits.Refill();
            const u32 symbol = literals.Decode(bits);
            if (symbol == kEndOfBlock)
                break;
            if (!(symbol < kEndOfBlock ? output.Put(symbol) : ReadMatch(symbol, distances, bits, output)))
                return false;
        }
        m_bits = bits;
        m_output = output;
        return true;
    }

    static bool ReadMatch(u32 symbol, const CDistanceCode& distances, CBitReader& bits, COutput& output) {
        const auto value = [&](SymbolRange range) { return range.base + bits.Take(range.extraBits); };
        if (symbol - kFirstLengthSymbol >= kLengths.size())
            return false;
        bits.Refill();
        const u32 length = value(kLengths[symbol - kFirstLengthSymbol]);
        const u32 distanceSymbol = distances.Decode(bits);
        return distanceSymbol < kDistances.size() && output.Repeat(value(kDistances[distanceSymbol]), length);
    }

    CBitReader m_bits;
    COutput m_output;
};

} // namespace

std::optional<std::size_t> Inflate(std::span<const u8> input, std::span<u8> output) {
    return CInflater(input, output).Run();
}

} // namespace vorna
