/*
 * Runs a YM2151 and two 007232 from one Z80, with all of its chips decoded by address in Read and
 * Write. An address that no case claims is plain memory, which is also how the program gets the
 * command latch at E000. Init loads the ROMs before it adds the chips and gives up early if a file
 * fails.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

// Two 007232. The second has a level register for each channel, at B80C and B00C.
class CBoardAjax final : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x110000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        if (!LoadRoms({{"770f03.bin", 0}, {"770c10", kSampleRom}, {"770c11", 0x90000}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 3100});
        // The first chip reads its ROM one byte late.
        m_pPcm = AddK007232({.count = 2,
                             .clock = kPcmClock,
                             .rom = {kSampleRom + 1, 0x90000},
                             .layout = {0x10, 0x13},
                             .volume = 375,
                             .lowPassHz = 12'000});
        Describe({.title = "A-JAX (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232x2", .defaultCommand = 0x80});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xA000 ... 0xA00D: return K007232_ReadReg(m_pPcm[0], address & 0xF);
        // The low nibble is the register number. B00E and B00F are outside the range and read
        // memory.
        case 0xB000 ... 0xB00D: return K007232_ReadReg(m_pPcm[1], address & 0xF);
        case 0xC001: return m_pOpm->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000: return SelectSampleBanks(value);
        case 0xA000 ... 0xA00D: return K007232_WriteReg(m_pPcm[0], address & 0xF, value);
        case 0xB000 ... 0xB00D: return K007232_WriteReg(m_pPcm[1], address & 0xF, value);
        // B80C and B00C both come down to register 0x0C; the separate call is what keeps the two
        // level registers apart.
        case 0xB800 ... 0xB80D: return K007232_WriteRegAlt(m_pPcm[1], address & 0xF, value);
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpm, address, value);
        }
        m_pMemory[address] = value;
    }

    // One byte holds four bank numbers: one bit for each channel of the first chip, two bits for
    // each of the second. The lower channel takes the higher bits. With 0x26 the first chip gets
    // banks 1 and 0, and the second gets banks 2 and 1.
    void SelectSampleBanks(int value) {
        K007232_SetBank(m_pPcm[0], 0, Bit(value, 1));
        K007232_SetBank(m_pPcm[0], 1, Bit(value, 0));
        K007232_SetBank(m_pPcm[1], 0, Bits(value, 4, 2));
        K007232_SetBank(m_pPcm[1], 1, Bits(value, 2, 2));
    }
};

template BoardMaker MakeBoard<CBoardAjax>;

} // namespace vorna
