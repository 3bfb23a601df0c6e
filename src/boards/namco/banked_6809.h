#pragma once

#include "boards/frame.h"

namespace vorna {

// Namco's System I and its successors: a 6809 with a banked program ROM and a YM2151. It polls for commands in the RAM
// that it shares with the main CPU.
class CBoardBanked6809 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kCpuClock = 2'000'000;
    static constexpr int kOpmClock = 3'579'545;
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kVoiceRom = 0x50000;
    static constexpr int kReady = 0xA6; // the main CPU's sign of life

    static MemoryRegion ProgramWindow() { return Banked(0x00, 0x3F, {.data = kProgramRom, .size = 0x4000}); }

    // Bank 0 is always at the top.
    static MemoryRegion FixedProgram() { return Region(0xC0, 0xFF, REGION_ROM, REGION_BOARD, kProgramRom - 0xC000); }

    // The byte after the command tells the sound program that it is new.
    void Post(int mailbox, int code) {
        m_pMemory[mailbox] = code;
        m_pMemory[mailbox + 1] = 0x60;
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x4000 ... 0x4001: return WriteFm(*m_pOpm, address, value);
        case 0xC000 ... 0xC001: SetBank(Bits(value, 4, 4)); break;
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
