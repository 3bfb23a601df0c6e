#include "boards/konami/opm_007232.h"

namespace vorna {

// Each 007232 channel has its own half of the sample ROM. A multiplier latches its product on a strobe.
class CBoardFlakAttack final : public CBoardOpm007232 {
public:
    using CBoardOpm007232::CBoardOpm007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        if (!LoadRoms({{"m02.bin", 0}, {"mask2m.bin", kSampleRom}}))
            return false;
        RepairSampleRom();
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 1350});
        m_pPcm = AddK007232({.clock = kPcmClock, .rom = kSampleRom, .volume = 250, .lowPassHz = 12'000});
        K007232_SetBank(*m_pPcm, 0, 0);
        K007232_SetBank(*m_pPcm, 1, 1);
        Describe({.title = "MX5000(FLAK ATTACK) (c)Konami 1987",
                  .cpus = "Z-80",
                  .chips = "YM2151 007232",
                  .defaultCommand = 0x80});
        return true;
    }

    // A bad dump of the mask ROM has FF, the end mark, in all its odd bytes. Doubling the even ones makes it playable.
    void RepairSampleRom() {
        for (int odd = 1; odd < 0x80; odd += 2) {
            if (m_pMemory[kSampleRom + odd] != 0xFF)
                return;
        }
        for (int odd = 1; odd < 0x40000; odd += 2)
            m_pMemory[kSampleRom + odd] = m_pMemory[kSampleRom + odd - 1];
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0x9000: return m_nProduct;
        case 0x9001: return m_nProduct >> 8;
        case 0x9004: return 0;
        case 0xB000 ... 0xB0FF: return K007232_ReadReg(*m_pPcm, address & 0xF);
        case 0xC001: return m_pOpm->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000 ... 0x9001: m_factors[address & 1] = value; return;
        case 0x9006: m_nProduct = m_factors[0] * m_factors[1]; return;
        case 0xB000 ... 0xB0FF: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpm, address, value);
        }
        m_pMemory[address] = value;
    }

    std::array<int, 2> m_factors{};
    int m_nProduct = 0;
};

template BoardMaker MakeBoard<CBoardFlakAttack>;

} // namespace vorna
