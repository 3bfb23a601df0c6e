/*
 * Runs a 6809 sound program against three 007232. Read and Write divide the handled pages among
 * the chips, the level and bank latches and plain memory, and both ask IsPcm before PcmAt picks
 * the chip. A command enters at 6000 with an IRQ, while the event timer gives a FIRQ, so the two
 * reach the program by different lines.
 */
#include "boards/frame.h"

namespace vorna {

// A 6809 and three 007232, whose A0 is inverted and whose levels and banks lie in latches of their own.
class CBoardHotChase final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6809(1'789'772), 0x190000, {Ram(0x00, 0x07), Handled(0x08, 0x7F), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"763f01", 0x8000},
                       {"763e11", 0x10000},
                       {"763e10", 0x50000},
                       {"763e08", 0x90000},
                       {"763e09", 0x110000}}))
            return false;
        // The ROM bases follow from the bank latches, with banks of 128 KB. The first two chips
        // have one bank bit per channel, so each spans 0x40000 bytes; the third has three bits, so
        // eight banks, from 0x90000 to the image's end at 0x190000.
        m_pPcm = AddK007232({.count = 3,
                             .clock = 15'700,
                             .rom = {0x10000, 0x50000, 0x90000},
                             .layout = 0x15,
                             .volume = 205,
                             .lowPassHz = 12'000});
        AddEventTimer(200);
        m_pHost->SetTiming(10, 20);
        Describe({.title = "HOT CHASE (c)KONAMI 1988", .cpus = "6809", .chips = "007232x3", .defaultCommand = 0x80});
        return true;
    }

    // The program is sent each code twice.
    void BeforeCommand(int code) override { m_pHost->QueueCommand(code); }
    void BeforeStop() override { m_pHost->QueueCommand(0); }
    void WriteCommand(int code) override { LatchAndInterrupt(0x6000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        return IsPcm(address) ? K007232_ReadReg(PcmAt(address), (address ^ 1) & 0xF) : m_pMemory[address];
    }

    void Write(int address, int value) override {
        if (IsPcm(address)) {
            K007232_WriteReg(PcmAt(address), (address ^ 1) & 0xF, value);
            m_pMemory[address ^ 1] = value;
            return;
        }
        switch (address) {
        // Bits 1 and 2 pick the chip and bit 0 the channel: 0x4003 is chip 1, channel 1.
        case 0x4000 ... 0x4005: K007232_SetVolume(m_pPcm[Bits(address, 1, 2)], Bit(address, 0), value); break;
        case 0x4006:
            K007232_SetBank(m_pPcm[0], 0, Bit(value, 1));
            K007232_SetBank(m_pPcm[1], 0, Bit(value, 2));
            K007232_SetBank(m_pPcm[0], 1, Bit(value, 3));
            K007232_SetBank(m_pPcm[1], 1, Bit(value, 4));
            break;
        case 0x4007:
            // 0x2B gives bank 3 to channel 0 and bank 5 to channel 1.
            K007232_SetBank(m_pPcm[2], 0, Bits(value, 0, 3));
            K007232_SetBank(m_pPcm[2], 1, Bits(value, 3, 3));
            return;
        }
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_FIRQ); }

    // At 1000, 2000 and 3000.
    static bool IsPcm(int address) { return InRange(address >> 12, 1, 3) && (address & 0xFFF) <= 0x00D; }
    // Needs an address that IsPcm accepts: 0x0FFF would give index -1.
    K007232Chip& PcmAt(int address) { return m_pPcm[(address >> 12) - 1]; }

    Chips<K007232Chip> m_pPcm;
};

template BoardMaker MakeBoard<CBoardHotChase>;

} // namespace vorna
