#pragma once

#include "boards/taito/taito.h"

namespace vorna {

// Adds the communication latch to a board: a control register, and after it the register from which the sound program
// reads the status or a command's two nibbles. What the program answers goes nowhere.
template <typename Board>
class CBoardCommLatch : public Board {
public:
    using Board::Board;

protected:
    // The first 16 KB of the program are always at 0000, and any 16 KB of it at 4000.
    static MemoryRegion FixedProgram() { return Rom(0x00, 0x3F, kProgramRom); }
    static MemoryRegion BankedProgram(int bank) {
        return Banked(0x40, 0x7F, {.data = kProgramRom, .size = 0x4000, .bank = bank});
    }

    // Without an interrupt the program polls the latch. The FM timers raise IRQ on all of these boards.
    void MapLatch(int address, InterruptKind kind) {
        m_nLatchAddress = address;
        this->m_pHost->InitCommLatch(0, kind);
        this->WireFmIrq(IRQKIND_IRQ);
    }

    void WriteCommand(int code) override { this->m_pHost->WriteCommLatch(code, 0); }

    int Read(int address) override {
        if (address == m_nLatchAddress)
            return 0;
        return address == m_nLatchAddress + 1 ? this->m_pHost->ReadCommLatch() : Board::Read(address);
    }

    void Write(int address, int value) override {
        address == m_nLatchAddress ? this->m_pHost->WriteCommLatchControl(value) : Board::Write(address, value);
    }

private:
    int m_nLatchAddress = 0;
};

} // namespace vorna
