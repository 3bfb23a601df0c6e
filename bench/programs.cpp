#include "programs.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace vorna::bench {

namespace {

// The code goes to F000, and the vectors to the very end.
Bytes TopRom(const Bytes& code, const Bytes& vectors) {
    Bytes rom(0x4000);
    std::ranges::copy(code, rom.begin() + 0x3000);
    std::ranges::copy_backward(vectors, rom.end());
    return rom;
}

} // namespace

// clang-format off
Bytes Z80Program(u8 ramPage) {
    return {0x31, 0xFE, ramPage,                      //        LD SP,stack
            0x21, 0x00, ramPage, 0x06, 0x08,          // round: LD HL,tracks; LD B,8
            0xCD, 0x14, 0x00, 0x10, 0xFB,             // track: CALL step; DJNZ track
            0x0C, 0x79, 0x32, 0x00, 0x98, 0x18, 0xEF, //        INC C; LD A,C; LD (output),A; JR round
            0x34, 0x7E, 0xE6, 0x0F, 0x5F, 0x16, 0x00, // step:  INC (HL); LD A,(HL); AND 15; LD E,A; LD D,0
            0x1A, 0x2C, 0x86, 0x30, 0x01, 0x2F,       //        LD A,(DE); INC L; ADD A,(HL); JR NC,keep; CPL
            0xCB, 0x3F, 0x77, 0x23, 0xC9};            // keep:  SRL A; LD (HL),A; INC HL; RET
}

Bytes I8039Program() {
    return {0xB8, 0x20, 0xBA, 0x08,       // round: MOV R0,#tracks; MOV R2,#8
            0x14, 0x0D, 0xEA, 0x04,       // track: CALL step; DJNZ R2,track
            0x1B, 0xFB, 0x39, 0x04, 0x00, //        INC R3; MOV A,R3; OUTL P1,A; JMP round
            0x10, 0xF0, 0x53, 0x0F, 0xA3, // step:  INC @R0; MOV A,@R0; ANL A,#15; MOVP A,@A
            0x18, 0x60, 0xE6, 0x17, 0x37, //        INC R0; ADD A,@R0; JNC keep; CPL A
            0x77, 0xA0, 0x18, 0x83};      // keep:  RR A; MOV @R0,A; INC R0; RET
}

Bytes M6809Program() {
    return TopRom({0x10, 0xCE, 0x81, 0x00,                         //        LDS #stack
                   0x8E, 0x80, 0x00, 0xC6, 0x08,                   // round: LDX #tracks; LDB #8
                   0x8D, 0x0B, 0x5A, 0x26, 0xFB,                   // track: BSR step; DECB; BNE track
                   0xB6, 0x80, 0x00, 0xB7, 0x98, 0x00, 0x20, 0xEE, //        LDA tracks; STA output; BRA round
                   0x6C, 0x84, 0xA6, 0x80, 0x84, 0x0F,             // step:  INC ,X; LDA ,X+; ANDA #15
                   0xAB, 0x84, 0x24, 0x01, 0x43,                   //        ADDA ,X; BCC keep; COMA
                   0x44, 0xA7, 0x80, 0x39},                        // keep:  LSRA; STA ,X+; RTS
                  {0xF0, 0x00});
}

Bytes M6800Program() {
    return TopRom({0x8E, 0x81, 0x00,                               //        LDS #stack
                   0xCE, 0x80, 0x00, 0xC6, 0x08,                   // round: LDX #tracks; LDAB #8
                   0x8D, 0x0B, 0x5A, 0x26, 0xFB,                   // track: BSR step; DECB; BNE track
                   0xB6, 0x80, 0x00, 0xB7, 0x98, 0x00, 0x20, 0xEE, //        LDAA tracks; STAA output; BRA round
                   0x6C, 0x00, 0xA6, 0x00, 0x84, 0x0F,             // step:  INC 0,X; LDAA 0,X; ANDA #15
                   0xAB, 0x01, 0x24, 0x01, 0x43,                   //        ADDA 1,X; BCC keep; COMA
                   0x44, 0xA7, 0x01, 0x08, 0x08, 0x39},            // keep:  LSRA; STAA 1,X; INX; INX; RTS
                  {0xF0, 0x00});
}

Bytes M6502Program() {
    return TopRom({0xA2, 0xFF, 0x9A,                               //        LDX #255; TXS
                   0xA2, 0x0E,                                     // round: LDX #14
                   0x20, 0x14, 0xF0, 0xCA, 0xCA, 0x10, 0xF9,       // track: JSR step; DEX; DEX; BPL track
                   0xA5, 0x00, 0x8D, 0x00, 0x98, 0x4C, 0x03, 0xF0, //        LDA 0; STA output; JMP round
                   0xF6, 0x00, 0xB5, 0x00, 0x29, 0x0F,             // step:  INC 0,X; LDA 0,X; AND #15
                   0x75, 0x01, 0x90, 0x02, 0x49, 0xFF,             //        ADC 1,X; BCC keep; EOR #255
                   0x4A, 0x95, 0x01, 0x60},                        // keep:  LSR A; STA 1,X; RTS
                  {0x00, 0xF0, 0x00, 0xF0});
}
// clang-format on

Bytes Hu6280FreeOpcodeProgram() {
    constexpr int kRows = 120;
    constexpr u8 kCsh = 0xD4, kNop = 0xEA;

    Bytes rom(0x20000);
    std::ranges::copy(Bytes{0x78, 0xA9, 0x08, 0x53, 0x10, // SEI; LDA #8; TAM #$10 (8000 is 10000)
                            0xA9, 0xF8, 0x53, 0x02,       // LDA #$F8; TAM #2 (2000 is the RAM)
                            0x4C, 0x00, 0x80},            // JMP $8000
                      rom.begin());
    rom[0x1FFF] = 0xE0; // the reset vector, at the end of the page that E000 shows after a reset
    auto row = rom.begin() + 0x10000;
    for (int i = 0; i < kRows; ++i) {
        row = std::fill_n(row, 64, kCsh);
        *row++ = kNop;
    }
    std::ranges::copy(Bytes{0xEE, 0x00, 0x20, 0x4C, 0x00, 0x80}, row); // INC $2000; JMP $8000
    return rom;
}

Bytes Hu6280PaidFreeOpcodeProgram() {
    constexpr int kGroups = 63, kPairs = 32;
    constexpr u8 kLdaImmediate = 0xA9, kCsh = 0xD4, kNop = 0xEA;

    Bytes rom(0x20000);
    auto code = std::ranges::copy(Bytes{0x78, 0xA9, 0xF8, 0x53, 0x02}, rom.begin()).out; // SEI; LDA #$F8; TAM #2
    for (int group = 0; group < kGroups; ++group) {
        for (int i = 0; i < kPairs; ++i)
            code = std::ranges::copy(Bytes{kLdaImmediate, kCsh, kCsh, kCsh}, code).out; // LDA #$D4; CSH; CSH
        *code++ = kNop;
    }
    std::ranges::copy(Bytes{0xEE, 0x00, 0x20, 0x4C, 0x05, 0xE0}, code); // INC $2000; JMP $E005
    rom[0x1FFF] = 0xE0;
    return rom;
}

Bytes Z80StartLineProgram(u16 line, u8 first, u8 second, u16 counter, std::initializer_list<MemoryWrite> setUp) {
    constexpr int kNmi = 0x66;
    constexpr int kStart = 0x70;
    constexpr int kPairs = 60; // as many as a relative jump spans
    const auto low = [](int word) { return static_cast<u8>(word); };
    const auto high = [](int word) { return static_cast<u8>(word >> 8); };

    Bytes program(kStart);
    std::ranges::copy(Bytes{0xC3, kStart, 0x00}, program.begin()); // JP start
    std::ranges::copy(Bytes{0xED, 0x45}, program.begin() + kNmi);  // RETN
    for (const MemoryWrite& write : setUp)                         // LD A,value; LD (address),A
        program.insert(program.end(), {0x3E, write.value, 0x32, low(write.address), high(write.address)});
    program.insert(program.end(), {0x21, low(line), high(line), 0x3E, first, 0x06, second, // LD HL,line; LD A; LD B
                                   0xDD, 0x21, low(counter), high(counter)});              // LD IX,counter
    for (int i = 0; i < kPairs; ++i)
        program.insert(program.end(), {0x77, 0x70}); // round: LD (HL),A; LD (HL),B
    program.insert(program.end(), {0xDD, 0x34, 0x00, 0x18, static_cast<u8>(-(2 * kPairs + 5))}); // INC (IX); JR round
    return program;
}

Bytes BusyOpmProgram() {
    return {
#include "busy_opm.inc"
    };
}

Bytes Samples(int size) {
    Bytes bytes(size);
    std::minstd_rand noise;
    for (int i = 0; i < size; ++i)
        bytes[i] = 2 * std::abs(i % 97 - 48) + noise() % 24;

    constexpr u8 kTables[] = {0, 0, 0, 0, 0, 0x00, 0x07, 0x00, 0x00, 0x04, 0x00, 0x03, 0xFF, 0xFF, 0, 0x53};
    std::ranges::copy(kTables, bytes.begin());
    return bytes;
}

} // namespace vorna::bench
