#include "boards/frame.h"

namespace vorna {

// A 6809 and two AY-3-8910. The program runs from an interrupt every 4.15 ms.
class CBoardSonson final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kId = 168;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        SetUpCpu(m_pHost->AddCpuM6809(2'000'000), 0x10000,
                 {Ram(0x00, 0x07), Handled(0x20, 0x40), Handled(0xA0, 0xA0), Rom(0xE0, 0xFF)});
        if (!LoadRoms({{"ss3.v12", 0xE000}}))
            return false;
        AddIrqTimer(415);
        m_pPsg = AddAY8910({.count = 2, .clock = 1'500'000, .volume = 512});
        Describe({.title = "SONSON (c)CAPCOM 1984", .cpus = "6809", .chips = "AY3-8910x2", .defaultCommand = 0x01});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_FIRQ); }

    int Read(int address) override {
        switch (address) {
        case 0x2001: return AY8910_ReadData(m_pPsg[0]);
        case 0x4001: return AY8910_ReadData(m_pPsg[1]);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x2000 ... 0x2001: WriteAy(m_pPsg[0], address, value); break;
        case 0x4000 ... 0x4001: WriteAy(m_pPsg[1], address, value); break;
        }
        m_pMemory[address] = value;
    }

    Chips<AY8910Chip> m_pPsg;
};

template BoardMaker MakeBoard<CBoardSonson>;

} // namespace vorna
