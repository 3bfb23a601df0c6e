/*
 * Builds a zip archive in memory. Each entry's bytes are compressed and checksummed once, then
 * stored again in full under each of its names, while a second writer gathers the matching
 * directory records. The directory and the end record come last, because they hold offsets and
 * sizes of what lies before them. Everything goes through CBitWriter, which stores plain fields as
 * well as the bits of the compressed stream.
 */
#include "zip_writer.h"

#include "files/crc32.h"

#include <bit>
#include <string_view>
#include <utility>

namespace vorna::bench {

namespace {

// Deflate and zip both begin with the lowest bit.
class CBitWriter {
public:
    // The value must have no bits above `bits`, or they would be mixed into whatever is put next.
    // Up to 7 bits stay pending between calls.
    void Put(u64 value, int bits) {
        m_nPending |= value << m_nCount;
        for (m_nCount += bits; m_nCount >= 8; m_nCount -= 8, m_nPending >>= 8)
            bytes.push_back(static_cast<u8>(m_nPending));
    }

    // Except for Huffman codes.
    void PutCode(int code, int bits) {
        while (bits-- > 0)
            Put(Bit(code, bits), 1);
    }

    void PutWords(std::initializer_list<u64> words, int bits) {
        for (const u64 word : words)
            Put(word, bits);
    }

    // This bypasses the pending bits, so it keeps the order only when the bits put so far fill
    // whole bytes.
    void Append(const auto& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    Bytes bytes;

private:
    u64 m_nPending = 0;
    int m_nCount = 0;
};

constexpr int kMatchLength = 3;
constexpr int kWindow = 0x8000;

void PutMatch(CBitWriter& out, u32 distance) {
    const u32 far = distance - 1;
    // A distance of 10 gives far = 9, or 1001 in binary: 2 extra bits, code 2 * 2 + 2 = 6, and 01
    // as the extra bits. Below 4, far is itself the code.
    const int extraBits = std::max<int>(std::bit_width(far), 2) - 2;
    out.PutCode(1, 7); // the length
    out.PutCode(2 * extraBits + (far >> extraBits), 5);
    out.Put(Bits(far, 0, extraBits), extraBits);
}

// One block with the fixed codes. It finds only the shortest matches, which is nearly all that samples have.
Bytes Deflate(const Bytes& data) {
    CBitWriter out;
    // From the lowest bit: 1 for the last block, then 01 for the fixed codes.
    out.Put(0b011, 3);
    // The start value puts an unseen pair just beyond the window even at position 0, so the test
    // below fails before it reads at a negative index.
    std::vector<int> lastSeen(0x10000, -kWindow - 1); // by the first two bytes
    for (int at = 0; at < std::ssize(data);) {
        if (at + kMatchLength <= std::ssize(data)) {
            const int from = std::exchange(lastSeen[data[at] << 8 | data[at + 1]], at);
            if (at - from <= kWindow && data[from + 2] == data[at + 2]) {
                PutMatch(out, at - from);
                at += kMatchLength;
                continue;
            }
        }
        const int literal = data[at++];
        // Bytes 0 to 143 take the codes 0x30 to 0xBF, and 144 to 255 take 0x190 to 0x1FF.
        literal < 144 ? out.PutCode(0x30 + literal, 8) : out.PutCode(0x100 + literal, 9);
    }
    out.Put(0, 7 + 7); // the end of the block, and of its last byte
    return out.bytes;
}

} // namespace

Bytes Zip(std::span<const RomFiles> roms) {
    constexpr int kVersion = 20;
    constexpr int kDeflated = 8;
    CBitWriter archive;
    CBitWriter directory;
    u64 members = 0;

    for (const RomFiles& files : roms) {
        const Bytes packed = Deflate(files.bytes);
        const u32 crc = Crc32(files.bytes);
        for (const std::string_view name : files.names) {
            CBitWriter facts; // what both headers say
            facts.PutWords({kVersion, 0, kDeflated, 0, 0}, 16);
            facts.PutWords({crc, packed.size(), files.bytes.size()}, 32);
            facts.PutWords({name.size(), 0}, 16);

            directory.PutWords({0x4B50, 0x0201, kVersion}, 16);
            directory.Append(facts.bytes);
            directory.PutWords({0, 0, 0}, 16);
            // The offset is that of the member's local header, so this must run before that header
            // is appended.
            directory.PutWords({0, archive.bytes.size()}, 32);
            directory.Append(name);

            archive.PutWords({0x4B50, 0x0403}, 16);
            archive.Append(facts.bytes);
            archive.Append(name);
            archive.Append(packed);
            ++members;
        }
    }

    const u64 directoryOffset = archive.bytes.size();
    archive.Append(directory.bytes);
    archive.PutWords({0x4B50, 0x0605, 0, 0, members, members}, 16);
    archive.PutWords({directory.bytes.size(), directoryOffset}, 32);
    archive.Put(0, 16);
    return archive.bytes;
}

} // namespace vorna::bench
