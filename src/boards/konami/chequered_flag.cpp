/*
 * Runs a YM2151 and two 007232 from one Z80. Commands arrive on the IRQ through two latches, D000
 * for the code and E000 for a flag, and both are read back as plain memory. The FM timers have the
 * NMI to themselves, so the two sources cannot be confused.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

// Two 007232, and a YM2151 whose timers drive the NMI.
class CBoardChequeredFlag final : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x110000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"717e01.bin", 0}, {"717e03.bin", kSampleRom}, {"717e09.bin", 0x90000}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 3420});
        m_pPcm = AddK007232({.count = 2,
                             .clock = kPcmClock,
                             .rom = {kSampleRom, 0x90000},
                             .layout = {0x13, 0x11},
                             .volume = {540, 290},
                             .lowPassHz = 12'000});
        WireFmIrq(IRQKIND_NMI);
        Describe(
            {.title = "CHEQUERED FLAG (c)KONAMI", .cpus = "Z-80", .chips = "YM2151 007232x2", .defaultCommand = 0x80});
        return true;
    }

    void WriteCommand(int code) override {
        // The flag goes in before the interrupt is raised, so the program cannot be woken by a
        // command and find it still unset.
        m_pMemory[0xE000] = 1; // the second latch
        LatchAndInterrupt(0xD000, code, IRQKIND_IRQ);
    }

    int Read(int address) override {
        switch (address) {
        // The whole low byte is passed on, so A010 asks for register 0x10 and is no mirror of
        // A000.
        case 0xA000 ... 0xA0FF: return K007232_ReadReg(m_pPcm[0], address & 0xFF);
        case 0xB000 ... 0xB0FF: return K007232_ReadReg(m_pPcm[1], address & 0xFF);
        case 0xC001: return m_pOpm->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000:
            // The high nibble holds the first chip's banks. A write of 0x4B passes 0x04 to the
            // first chip and the full 0x4B to the second.
            K007232_SetBanks(m_pPcm[0], value >> 4);
            K007232_SetBanks(m_pPcm[1], value);
            break;
        case 0xA000 ... 0xA0FF: K007232_WriteReg(m_pPcm[0], address & 0xFF, value); break;
        case 0xB000 ... 0xB0FF: K007232_WriteReg(m_pPcm[1], address & 0xFF, value); break;
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpm, address, value);
        }
        // Bank and 007232 writes arrive here too, so 9000 reads back its last value. FM writes
        // have already returned.
        m_pMemory[address] = value;
    }
};

template BoardMaker MakeBoard<CBoardChequeredFlag>;

} // namespace vorna
