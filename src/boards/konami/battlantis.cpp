/*
 * Drives two YM3812 from one Z80, the first at A000 and the second at C000. Read and Write pick
 * the chip by address and treat what is left as plain memory, so the command latch at E000 is read
 * through the default case.
 */
#include "boards/frame.h"

namespace vorna {

// Two YM3812.
class CBoardBattlantis final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"777c01.bin", 0}}))
            return false;
        m_pOpl = AddOpl2({.count = 2, .clock = 3'000'000, .volume = 172});
        // The setting belongs to a single chip, so both need the call.
        for (CFmOPL& opl : m_pOpl)
            opl.SetFrequencyRescale(true);
        Describe({.title = "BATTLANTIS (c)KONAMI", .cpus = "Z-80", .chips = "YM3812x2", .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        // Only the even address gives the status; a read of A001 comes from memory.
        case 0xA000: return m_pOpl[0].ReadStatus();
        case 0xC000: return m_pOpl[1].ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // The lowest address bit tells a register select (A000) from its data (A001).
        case 0xA000 ... 0xA001: return WriteFm(m_pOpl[0], address, value);
        case 0xC000 ... 0xC001: return WriteFm(m_pOpl[1], address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardBattlantis>;

} // namespace vorna
