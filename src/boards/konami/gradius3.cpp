/*
 * Runs a YM2151 and one 007232 from a Z80 whose program takes up most of the address space. Read
 * and Write decode the chips within page F0, and addresses there that no case claims act as
 * memory.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

// 60 KB of program, which leaves the chips and the RAM the last 4 KB.
class CBoardGradius3 final : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0xEF), Handled(0xF0, 0xF7), Ram(0xF8, 0xFF)});
        // The last two files are 0x20000 apart and follow the first sample ROM, so the 007232 sees
        // all three as one run from kSampleRom.
        if (!LoadRoms(
                {{"gra3_0.rom", 0}, {"945a10.bin", kSampleRom}, {"945l11a.bin", 0x50000}, {"945l11b.bin", 0x70000}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'580'000, .volume = 3840});
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x10, .volume = 252, .lowPassHz = 16'000});
        Describe({.title = "GRADIUS3 (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232", .defaultCommand = 0x80});
        return true;
    }

    // F010 has no case in Read, so the program gets the command from memory.
    void WriteCommand(int code) override { LatchAndInterrupt(0xF010, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xF020 ... 0xF02F: return K007232_ReadReg(*m_pPcm, address & 0xF);
        // F030 has no read case; the status is on the odd address only.
        case 0xF031: return m_pOpm->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // This returns before the store, so the banks cannot be read back.
        case 0xF000: return K007232_SetBanks(*m_pPcm, value);
        case 0xF020 ... 0xF02F: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        case 0xF030 ... 0xF031: return WriteFm(*m_pOpm, address, value);
        }
        m_pMemory[address] = value;
    }
};

template BoardMaker MakeBoard<CBoardGradius3>;

} // namespace vorna
