/*
 * Runs a Z80 sound program with two 007232, on a base board that supplies the memory map and the
 * sample bank select. Read and Write send the registers at A000 to the first chip and those at
 * B000 to the second. The event timer's tick becomes an NMI only while the last value written to
 * F000 was not zero.
 */
#include "boards/konami/dual_007232.h"

namespace vorna {

// No FM chip. A timer gives the NMI while the program enables it.
class CBoardMainStadium final : public CBoardDual007232 {
public:
    using CBoardDual007232::CBoardDual007232;

private:
    static constexpr const char* kSampleFiles[] = {"891e08a", "891e08b", "891e08c", "891e08d"};
    static constexpr const char* kSecondSampleFiles[] = {"891e04a", "891e04b", "891e04c", "891e04d"};

    bool Init() override {
        SetUpZ80(3'579'545);
        // The chain stops at the first set that fails to load, and Init then gives up before
        // AddPcm.
        if (!LoadRoms({{"891j01.g8", 0}}) || !LoadRomRun(kSampleFiles, kSampleRom, 0x10000) ||
            !LoadRomRun(kSecondSampleFiles, kSecondSampleRom, 0x10000))
            return false;
        AddPcm();
        AddEventTimer(200);
        m_pHost->SetTiming(2, 20);
        Describe({.title = "MAIN STADIUM (BOTTOM OF THE NINTH) (US.Ver) (c)KONAMI 1989",
                  .cpus = "Z-80",
                  .chips = "007232x2",
                  .defaultCommand = 0x80});
        return true;
    }

    int Read(int address) override {
        switch (address) {
        case 0xA000 ... 0xA00D: return K007232_ReadReg(m_pPcm[0], address & 0xF);
        case 0xB000 ... 0xB00D: return K007232_ReadReg(m_pPcm[1], address & 0xF);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000: return SelectSampleBanks(value);
        case 0xA000 ... 0xA00D: return K007232_WriteReg(m_pPcm[0], address & 0xF, value);
        case 0xB000 ... 0xB00D: return K007232_WriteReg(m_pPcm[1], address & 0xF, value);
        case 0xF000: m_bNmiEnable = value != 0; break;
        }
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override {
        // A tick that comes while the NMI is off is dropped, with nothing kept for later.
        if (m_bNmiEnable)
            Interrupt(IRQKIND_NMI);
    }

    bool m_bNmiEnable = false;
};

template BoardMaker MakeBoard<CBoardMainStadium>;

} // namespace vorna
