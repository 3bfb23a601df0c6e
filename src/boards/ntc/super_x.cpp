#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int opmClock;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1900, "SX1.ROM",  "SX4.ROM",  4'000'000, 0x02, "スーパーＸ(SUPER X) (c)NTC"},
    {1901, "SD03.ROM", "SD08.ROM", 4'000'000, 0x60, "SADARI (c)NTC 1993"},
    {1902, "PM03.ROM", "PM06.ROM", 4'000'000, 0x60, "PRIMELLA (c)NTC 1994"},
    {1903, "BH01.ROM", "BH04.ROM", 3'579'545, 0x60, "BLUE HAWK (c)NTC 1993"},
};
// clang-format on

} // namespace

// A YM2151, and an MSM6295 that finds its ROM in both halves of its addresses. The program polls the latch.
class CBoardSuperX final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0xEF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms(
                {{title->programRom, 0}, {title->sampleRom, kSampleRom}, {title->sampleRom, kSampleRom + 0x20000}}))
            return false;
        m_pOpm = AddOpm({.clock = title->opmClock, .volume = 1433});
        WireFmIrq(IRQKIND_IRQ);
        m_pOki = AddMSM6295({.clock = 1'300'000, .rom = kSampleRom, .volume = 768, .lowPassHz = 10'000});
        MSM6295_SetSSPin(*m_pOki, 0);
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2151 MSM6295", .defaultCommand = title->defaultCommand});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF800] = code; }

    int Read(int address) override {
        switch (address) {
        case 0xF809: return m_pOpm->ReadStatus();
        case 0xF80A: return MSM6295_ReadStatus(*m_pOki);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xF808 ... 0xF809: return WriteFm(*m_pOpm, address, value);
        case 0xF80A: return MSM6295_Write(*m_pOki, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardSuperX>;

} // namespace vorna
