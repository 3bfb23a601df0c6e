#pragma once

#include "cpu/motorola.h"

// The M6809's encodings, as far as both the decoder and the listing need them.
namespace vorna::m6809 {

inline constexpr int kNoPrefix = 0;
inline constexpr int kPage2 = 0x10;
inline constexpr int kPage3 = 0x11;

enum RegisterCode { REG_D, REG_X, REG_Y, REG_U, REG_S, REG_PC, REG_A = 8, REG_B, REG_CC, REG_DP };

// The low four bits of an indexed post-byte that has bit 7 set.
enum IndexedForm {
    POST_INCREMENT = 0x0,
    POST_INCREMENT_2 = 0x1,
    PRE_DECREMENT = 0x2,
    PRE_DECREMENT_2 = 0x3,
    NO_OFFSET = 0x4,
    OFFSET_B = 0x5,
    OFFSET_A = 0x6,
    OFFSET_BYTE = 0x8,
    OFFSET_WORD = 0x9,
    OFFSET_D = 0xB,
    PC_OFFSET_BYTE = 0xC,
    PC_OFFSET_WORD = 0xD,
    ABSOLUTE = 0xF,
};

constexpr int FiveBitOffset(u8 postByte) {
    return (postByte & 0x0F) - (postByte & 0x10);
}

constexpr bool IsIndirect(u8 postByte) {
    return Bit(postByte, 7) && Bit(postByte, 4);
}

// On any page.
constexpr bool IsIndexed(int opcode) {
    return InRange(opcode, 0x30, 0x33) || (opcode >= 0x60 && motorola::ModeOf(opcode) == motorola::INDEXED);
}

// On page 2.
constexpr bool IsLongBranch(int opcode) {
    return InRange(opcode, 0x21, 0x2F);
}

enum WordKind { WORD_NONE, WORD_SUB, WORD_ADD, WORD_CMP, WORD_LD, WORD_ST, WORD_JSR };

struct WordOperation {
    WordKind kind = WORD_NONE;
    RegisterCode reg = REG_PC;
};

// Each comes in all four modes. In the place of an immediate JSR stands BSR.
constexpr WordOperation WordOperationOf(int prefix, int opcode) {
    switch (prefix << 8 | (opcode & 0xCF)) {
    case 0x0083: return {WORD_SUB, REG_D};
    case 0x008C: return {WORD_CMP, REG_X};
    case 0x008D: return {WORD_JSR};
    case 0x008E: return {WORD_LD, REG_X};
    case 0x008F: return {WORD_ST, REG_X};
    case 0x00C3: return {WORD_ADD, REG_D};
    case 0x00CC: return {WORD_LD, REG_D};
    case 0x00CD: return {WORD_ST, REG_D};
    case 0x00CE: return {WORD_LD, REG_U};
    case 0x00CF: return {WORD_ST, REG_U};
    case 0x1083: return {WORD_CMP, REG_D};
    case 0x108C: return {WORD_CMP, REG_Y};
    case 0x108E: return {WORD_LD, REG_Y};
    case 0x108F: return {WORD_ST, REG_Y};
    case 0x10CE: return {WORD_LD, REG_S};
    case 0x10CF: return {WORD_ST, REG_S};
    case 0x1183: return {WORD_CMP, REG_U};
    case 0x118C: return {WORD_CMP, REG_S};
    default: return {};
    }
}

// Whether the data sheet has an instruction for this byte after a prefix. It has no immediate stores.
constexpr bool IsOnPage(int prefix, int opcode) {
    const WordKind kind = WordOperationOf(prefix, opcode).kind;
    if (kind == WORD_ST)
        return motorola::ModeOf(opcode) != motorola::IMMEDIATE;
    return kind != WORD_NONE || opcode == 0x3F || (prefix == kPage2 && IsLongBranch(opcode));
}

} // namespace vorna::m6809
