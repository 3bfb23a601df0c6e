/*
 * Runs a Z-80 with a YM3812 and two 007232s, whose sample banks are chosen by a write to 9000.
 * Read and Write decode the whole handled space here without falling back on the base, and use
 * plain memory for what belongs to no chip.
 */
#include "boards/konami/dual_007232.h"

namespace vorna {

// A YM3812 whose timers drive the NMI.
class CBoardSpy final : public CBoardDual007232 {
public:
    using CBoardDual007232::CBoardDual007232;

private:
    bool Init() override {
        SetUpZ80(4'000'000);
        if (!LoadRoms({{"spy_g8.rom", 0}, {"spy.b07", kSampleRom}, {"spy.b04", kSecondSampleRom}}))
            return false;
        m_pOpl = AddOpl2({.clock = 3'579'545, .volume = 550});
        AddPcm();
        WireFmIrq(IRQKIND_NMI);
        Describe({.title = "エスピオナージ (SPECIAL PROJECT Y) (c)KONAMI",
                  .cpus = "Z-80",
                  .chips = "YM3812 007232x2",
                  .defaultCommand = 0x80});
        return true;
    }

    int Read(int address) override {
        switch (address) {
        case 0xA000 ... 0xA0FF: return K007232_ReadReg(m_pPcm[0], address & 0xFF);
        case 0xB000 ... 0xB0FF: return K007232_ReadReg(m_pPcm[1], address & 0xFF);
        case 0xC000: return m_pOpl->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000: SelectSampleBanks(value); break;
        case 0xA000 ... 0xA0FF: K007232_WriteReg(m_pPcm[0], address & 0xFF, value); break;
        // The low byte is the register, so B003 is register 3 of the second chip, as A003 is of
        // the first.
        case 0xB000 ... 0xB0FF: K007232_WriteReg(m_pPcm[1], address & 0xFF, value); break;
        // This returns at once and leaves no copy in memory, unlike the cases above.
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpl, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardSpy>;

} // namespace vorna
