/*
 * Feeds hand-written bit strings to Inflate and compares the bytes it yields, or its refusal, with
 * a table. Stored and Dynamic build the awkward block headers with the help of Number, the cases
 * append the coded data, and Decode packs the text into bytes and runs the decoder. Each expected
 * output that is not empty is tried again with one byte less room, so the output limit is tested
 * along with the format.
 */
#include "files/inflate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Streams that no ordinary compressor writes. The zip reader's tests have the ordinary ones.

namespace vorna::test {
namespace {

// Streams are written as text, a digit for each bit in the order sent. Huffman codes then read as RFC 1951 prints them.
std::string Number(int value, int width) {
    // The lowest bit comes first, as deflate sends its numbers: Number(3, 4) gives 1100.
    std::string bits;
    for (int i = 0; i < width; ++i)
        bits += '0' + Bit(value, i);
    return bits;
}

std::optional<std::string> Decode(std::string bits, std::size_t room) {
    std::erase(bits, ' ');
    // The size is rounded up, so a last partial byte ends in zero bits that the decoder can read
    // too.
    std::vector<u8> input((bits.size() + 7) / 8);
    for (std::size_t i = 0; i < bits.size(); ++i)
        input[i / 8] |= (bits[i] - '0') << (i % 8);
    std::vector<u8> output(room);
    const auto length = Inflate(input, output);
    return length ? std::optional(std::string(output.begin(), output.begin() + *length)) : std::nullopt;
}

std::string Stored(int length, int complement) {
    // Five zeros fill the first byte, since a stored length starts on a byte boundary. Two bytes
    // of data follow whatever `length` claims, so a length of 3 gives a cut stream.
    return "1 00 00000" + Number(length, 16) + Number(complement, 16) + Number('a', 8) + Number('b', 8);
}

// The header of a last dynamic block. Lengths 0-15 are sent as 1 and four bits; 16 as 00, 17 as 010 and 18 as 011.
// `start` stands for the first `startCount` lengths. The distance symbols follow the literals in `lengths`.
std::string Dynamic(int literals, int distances, std::map<int, int> lengths, const std::string& start = "",
                    int startCount = 0) {
    std::string bits = "1 01" + Number(literals - 257, 5) + Number(distances - 1, 5) + Number(19 - 4, 4);
    // Sent for 16, 17 and 18, before the sixteen plain lengths. Together they use up the code
    // space exactly: 1/4 + 1/8 + 1/8 + 16/32 = 1.
    bits += Number(2, 3) + Number(3, 3) + Number(3, 3);
    for (int i = 0; i < 16; ++i)
        bits += Number(5, 3);
    bits += start;
    for (int symbol = startCount; symbol < literals + distances; ++symbol) {
        // Length n has the five-bit code 16 + n. Huffman codes go out highest bit first, so the
        // text from Number is reversed: length 1 is 10001. A symbol absent from the map gets
        // length 0.
        const std::string length = Number(16 + lengths[symbol], 5);
        bits.append(length.rbegin(), length.rend());
    }
    return bits;
}

TEST(Inflate, DecodesRareStreamsAndRefusesBrokenOnes) {
    const std::string fixedA = "1 10 10010001";
    const std::string fixedEnd = "0000000";
    const std::map<int, int> aAndEnd = {{'a', 1}, {256, 1}};
    // 'a' to 'o' take 1 to 15 bits, and the end symbol needs a second 15-bit code to complete the
    // set. So 'k' is ten ones and a zero, and the end is fifteen ones.
    std::map<int, int> everyLength = {{256, 15}};
    for (int length = 1; length <= 15; ++length)
        everyLength['a' + length - 1] = length;
    const auto broken = std::nullopt;

    // In the fixed code 0000001 is a match of length 3 and 00000 is distance 1, so one 'a' grows
    // to four. substr(10) drops the header of Stored, spaces included, because that block starts
    // at bit 18 and needs just three bits of padding. The 75 counts the characters of a dynamic
    // header before its lengths; a repeat of three zeros then replaces the two distance lengths.
    const struct {
        const char* what;
        std::string bits;
        std::optional<std::string> output;
    } cases[] = {
        {"nothing", "", broken},
        {"block type 3", "1 11", broken},
        {"stored", Stored(2, 0xFFFD), "ab"},
        {"stored, wrong complement", Stored(2, 0xFFFC), broken},
        {"stored, cut short", Stored(3, 0xFFFC), broken},
        {"fixed, then stored", "0 10 10010001" + fixedEnd + "1 00 000" + Stored(2, 0xFFFD).substr(10), "aab"},
        {"no last block", "0 10 10010001" + fixedEnd, broken},
        {"end of block cut short", fixedA, broken},
        {"match overlaps itself", fixedA + "0000001 00000" + fixedEnd, "aaaa"},
        {"match before the start", fixedA + "0000001 00001" + fixedEnd, broken},
        {"length symbol 286", fixedA + "11000110 00000" + fixedEnd, broken},
        {"distance symbol 30", fixedA + "0000001 11110" + fixedEnd, broken},
        {"no distance code", Dynamic(257, 1, aAndEnd) + "0 0 1", "aa"},
        {"lengths but no distance code", Dynamic(258, 1, aAndEnd) + "0 1", broken},
        {"one distance", Dynamic(258, 1, {{'a', 1}, {256, 2}, {257, 2}, {258, 1}}) + "0 11 0 10", "aaaa"},
        {"its unused code", Dynamic(258, 1, {{'a', 1}, {256, 2}, {257, 2}, {258, 1}}) + "0 11 1 10", broken},
        {"incomplete distances", Dynamic(288, 32, {{'a', 1}, {256, 2}, {257, 2}, {288, 3}}) + "0 11 000 10", "aaaa"},
        {"too many distances", Dynamic(257, 3, {{'a', 1}, {256, 1}, {257, 1}, {258, 1}, {259, 1}}) + "0 1", broken},
        {"only an end", Dynamic(257, 1, {{256, 1}}) + "0", ""},
        {"incomplete literals", Dynamic(257, 1, {{'a', 1}, {256, 2}}) + "0 10", broken},
        {"too many literals", Dynamic(257, 1, {{'a', 1}, {'b', 1}, {256, 1}}) + "0 1", broken},
        {"long codes", Dynamic(257, 1, everyLength) + "11111111110 111111111110 111111111111110 111111111111111",
         "klo"},
        {"repeat comes first", Dynamic(257, 1, aAndEnd, "00" + Number(3, 2), 6) + "0 1", "a"},
        {"repeat past the count", Dynamic(257, 2, aAndEnd).substr(0, 75 + 257 * 5) + "010 000 0 1", broken},
    };
    for (const auto& c : cases) {
        // A broken stream gets ten bytes of room, so that lack of space cannot be the cause of its
        // refusal.
        EXPECT_EQ(Decode(c.bits, c.output.value_or("ample room").size()), c.output) << c.what;
        if (c.output && !c.output->empty()) {
            EXPECT_EQ(Decode(c.bits, c.output->size() - 1), broken) << c.what << ", a byte too long";
        }
    }
}

} // namespace
} // namespace vorna::test
