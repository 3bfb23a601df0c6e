#include "boards/frame.h"

namespace vorna {

// A Z80, a YM2151 and two MSM6295. The YM2151's timers raise no interrupt.
class CBoardDoubleDragon3 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kSecondSampleRom = 0x50000;
    static constexpr int kId = 2307;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0xBF), Ram(0xC0, 0xC7), Handled(0xC8, 0xFF)});
        if (!LoadRoms({{"dd3.06", 0}, {"dd3.j7", kSampleRom}, {"dd3.j8", kSecondSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 1200});
        m_pOki = AddMSM6295({.count = 2,
                             .clock = 1'431'818,
                             .rom = {kSampleRom, kSecondSampleRom},
                             .volume = 3000,
                             .lowPassHz = 8'000});
        for (MSM6295Chip& oki : m_pOki)
            MSM6295_SetSSPin(oki, 0);
        Describe({.title = "DOUBLE DRAGON3 (c)TECHNOS JAPAN 1990",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295x2",
                  .defaultCommand = 0x01});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE000, code, IRQKIND_NMI); }

    int Read(int address) override {
        switch (address) {
        case 0xC801: return m_pOpm->ReadStatus();
        case 0xD800: return MSM6295_ReadStatus(m_pOki[0]);
        case 0xE800: return MSM6295_ReadStatus(m_pOki[1]);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xC800 ... 0xC801: return WriteFm(*m_pOpm, address, value);
        case 0xD800: return MSM6295_Write(m_pOki[0], value);
        case 0xE800: return MSM6295_Write(m_pOki[1], value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardDoubleDragon3>;

} // namespace vorna
