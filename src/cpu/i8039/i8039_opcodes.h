#pragma once

#include "common/types.h"

#include <string_view>

// The MCS-48 opcode map, for both the decoder and the listing.
namespace vorna::i8039 {

// The program counter counts within its 2 KB bank.
constexpr u16 NextInBank(u16 address) {
    return (address & ~0x7FF) | ((address + 1) & 0x7FF);
}

constexpr u16 InPageOf(u16 address, u8 offset) {
    return (address & 0xF00) | offset;
}

// Bits 7 to 5 of an opcode: the page of JMP and CALL, the bit of JB.
constexpr int HighField(int opcode) {
    return opcode >> 5;
}

// The opcode bits that hold an operand.
enum Field : u8 { NONE = 0x00, RN = 0x07, AT_RI = 0x01, PORT = 0x03, HIGH = 0xE0 };

// In a text, %X stands for a data byte, %J for a target within the page, %A for one within the bank, and %R, %P and
// %B for the register, port and bit number in the field.
struct Form {
    u8 opcode = 0; // with 0 in the field
    Field field = NONE;
    u8 cycles = 0;
    std::string_view text; // empty where there is no instruction
};

// clang-format off
inline constexpr Form kForms[] = {
    {0x03, NONE, 2, "add  a,#$%X"},    {0x68, RN, 1, "add  a,%R"},        {0x60, AT_RI, 1, "add  a,@%R"},
    {0x13, NONE, 2, "adc  a,#$%X"},    {0x78, RN, 1, "adc  a,%R"},        {0x70, AT_RI, 1, "adc  a,@%R"},
    {0x53, NONE, 2, "anl  a,#$%X"},    {0x58, RN, 1, "anl  a,%R"},        {0x50, AT_RI, 1, "anl  a,@%R"},
    {0x43, NONE, 2, "orl  a,#$%X"},    {0x48, RN, 1, "orl  a,%R"},        {0x40, AT_RI, 1, "orl  a,@%R"},
    {0xD3, NONE, 2, "xrl  a,#$%X"},    {0xD8, RN, 1, "xrl  a,%R"},        {0xD0, AT_RI, 1, "xrl  a,@%R"},
    {0x17, NONE, 1, "inc  a"},         {0x18, RN, 1, "inc  %R"},          {0x10, AT_RI, 1, "inc  @%R"},
    {0x07, NONE, 1, "dec  a"},         {0xC8, RN, 1, "dec  %R"},
    {0x27, NONE, 1, "clr  a"},         {0x37, NONE, 1, "cpl  a"},
    {0x47, NONE, 1, "swap a"},         {0x57, NONE, 1, "da   a"},
    {0xE7, NONE, 1, "rl   a"},         {0xF7, NONE, 1, "rlc  a"},
    {0x77, NONE, 1, "rr   a"},         {0x67, NONE, 1, "rrc  a"},
    {0x97, NONE, 1, "clr  c"},         {0x85, NONE, 1, "clr  f0"},        {0xA5, NONE, 1, "clr  f1"},
    {0xA7, NONE, 1, "cpl  c"},         {0x95, NONE, 1, "cpl  f0"},        {0xB5, NONE, 1, "cpl  f1"},

    {0x23, NONE, 2, "mov  a,#$%X"},    {0xF8, RN, 1, "mov  a,%R"},        {0xF0, AT_RI, 1, "mov  a,@%R"},
    {0xA8, RN, 1, "mov  %R,a"},        {0xA0, AT_RI, 1, "mov  @%R,a"},
    {0xB8, RN, 2, "mov  %R,#$%X"},     {0xB0, AT_RI, 2, "mov  @%R,#$%X"},
    {0x28, RN, 1, "xch  a,%R"},        {0x20, AT_RI, 1, "xch  a,@%R"},    {0x30, AT_RI, 1, "xchd a,@%R"},
    {0xC7, NONE, 1, "mov  a,psw"},     {0xD7, NONE, 1, "mov  psw,a"},
    {0x42, NONE, 1, "mov  a,t"},       {0x62, NONE, 1, "mov  t,a"},
    {0xA3, NONE, 2, "movp a,@a"},      {0xE3, NONE, 2, "movp3 a,@a"},

    {0x80, AT_RI, 2, "movx a,@%R"},    {0x90, AT_RI, 2, "movx @%R,a"},
    {0x08, NONE, 2, "ins  a,bus"},     {0x09, NONE, 2, "in   a,p1"},      {0x0A, NONE, 2, "in   a,p2"},
    {0x02, NONE, 2, "outl bus,a"},     {0x39, NONE, 2, "outl p1,a"},      {0x3A, NONE, 2, "outl p2,a"},
    {0x38, NONE, 0, "outl p0,a"},      {0x3B, NONE, 0, "outl p3,a"},      // no such ports: these do nothing
    {0x98, NONE, 2, "anl  bus,#$%X"},  {0x99, NONE, 2, "anl  p1,#$%X"},   {0x9A, NONE, 2, "anl  p2,#$%X"},
    {0x88, NONE, 2, "orl  bus,#$%X"},  {0x89, NONE, 2, "orl  p1,#$%X"},   {0x8A, NONE, 2, "orl  p2,#$%X"},
    {0x0C, PORT, 2, "movd a,%P"},      {0x3C, PORT, 2, "movd %P,a"},
    {0x9C, PORT, 2, "anld %P,a"},      {0x8C, PORT, 2, "orld %P,a"},

    {0x04, HIGH, 2, "jmp  %A"},        {0xB3, NONE, 2, "jmpp @a"},        {0xE8, RN, 2, "djnz %R,%J"},
    {0x14, HIGH, 2, "call %A"},        {0x83, NONE, 2, "ret"},            {0x93, NONE, 2, "retr"},
    {0xF6, NONE, 2, "jc   %J"},        {0xE6, NONE, 2, "jnc  %J"},
    {0xC6, NONE, 2, "jz   %J"},        {0x96, NONE, 2, "jnz  %J"},        {0x12, HIGH, 2, "jb%B  %J"},
    {0x36, NONE, 2, "jt0  %J"},        {0x26, NONE, 2, "jnt0 %J"},
    {0x56, NONE, 2, "jt1  %J"},        {0x46, NONE, 2, "jnt1 %J"},
    {0xB6, NONE, 2, "jf0  %J"},        {0x76, NONE, 2, "jf1  %J"},
    {0x16, NONE, 2, "jtf  %J"},        {0x86, NONE, 2, "jni  %J"},

    {0x05, NONE, 1, "en   i"},         {0x15, NONE, 1, "dis  i"},
    {0x25, NONE, 1, "en   tcnti"},     {0x35, NONE, 1, "dis  tcnti"},
    {0x55, NONE, 1, "strt t"},         {0x45, NONE, 1, "strt tcnt"},      {0x65, NONE, 1, "stop tcnt"},
    {0xC5, NONE, 1, "sel  rb0"},       {0xD5, NONE, 1, "sel  rb1"},
    {0xE5, NONE, 1, "sel  mb0"},       {0xF5, NONE, 1, "sel  mb1"},
    {0x75, NONE, 1, "ent0 clk"},       {0x00, NONE, 1, "nop"},
};
// clang-format on

constexpr Form FormOf(u8 opcode) {
    for (const Form& form : kForms) {
        if ((opcode & ~form.field) == form.opcode)
            return form;
    }
    return {opcode};
}

} // namespace vorna::i8039
