#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int timerPeriod;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {344, "3.4",       278, 0x01, "TIGER HELI (c)TAITO,TOA PLAN 1986"},
    {345, "ROM2",      555, 0x14, "SLAP FIGHT (c)TAITO,TOA PLAN 1986"},
    {346, "gs_05.rom", 555, 0x21, "GET STAR! (c)TAITO,TOA PLAN 1986"},
};
// clang-format on

} // namespace

// Toaplan's board: two AY-3-8910 and RAM that is shared with the main CPU. The program runs from a periodic NMI, which
// begins only when it has had time to start and has seen the main CPU's ready byte.
class CBoardTigerHeli final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kMailbox = 0xC800;

    // In timer periods from the start.
    static constexpr int kMainCpuReady = 100;
    static constexpr int kWarmUp = 301;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(6'000'000), 0x10000, {Rom(0x00, 0x1F), Handled(0xA0, 0xA0), Ram(0xC8, 0xCF)});
        if (!LoadRoms({{title->programRom, 0}}))
            return false;
        AddEventTimer(title->timerPeriod);
        m_pPsg = AddAY8910({.count = 2, .clock = 1'500'000, .volume = 190});
        Describe({.title = title->text,
                  .comment = "stop -> start",
                  .cpus = "Z-80",
                  .chips = "AY3-8910x2",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[kMailbox] = code; }

    int Read(int address) override {
        switch (address) {
        case 0xA081:
        case 0xA091: return AY8910_ReadData(m_pPsg[Bit(address, 4)]);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xA080:
        case 0xA090: AY8910_SelectReg(m_pPsg[Bit(address, 4)], value); break;
        case 0xA082:
        case 0xA092: AY8910_WriteData(m_pPsg[Bit(address, 4)], value); break;
        }
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override {
        if (m_nPeriods == kWarmUp)
            Interrupt(IRQKIND_NMI);
        else if (++m_nPeriods == kMainCpuReady)
            m_pMemory[kMailbox + 1] = 0xAA;
    }

    Chips<AY8910Chip> m_pPsg;
    int m_nPeriods = 0;
};

template BoardMaker MakeBoard<CBoardTigerHeli>;

} // namespace vorna
