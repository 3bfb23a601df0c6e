#include "boards/data_east/hu6280.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    std::array<const char*, 2> sampleRoms;
    std::array<bool, 2> banked;
    int opnVolume;
    int opmVolume;
    std::array<int, 2> okiVolumes;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1265, "gs04",      {"gs07", "maj-03"},           {false, true},  1380, 994,  {2300, 496}, 0x07,
     "THUNDER ZONE (DESERT ASSAULT) (c)DATA EAST 1991"},
    {1270, "fz-06.rom", {"fz-08.rom", "fz-07.rom"},   {false, false}, 552,  1105, {920, 552},  0x04,
     "DARK SEAL (GATE OF DOOM) (c)DATA EAST 1991"},
    {1271, "hh-08.bin", {"man-11.bin", "man-10.bin"}, {true, true},   552,  1105, {920, 552},  0x04,
     "CAPTAIN AMERICA AND THE AVENGERS (c)DATA EAST 1991"},
    {1272, "gl-07.rom", {"gl-06.rom", "mag-07.rom"},  {false, true},  691,  1382, {1080, 691}, 0x04,
     "JOE & MAC (CAVEMAN NINJA) (c)DATA EAST 1991"},
    {1273, "fp04.bin",  {"fp06.bin", "fp05.bin"},     {false, false}, 1248, 624,  {920, 414},  0x04,
     "空牙 (VAPOR TRAIL) (c)DATA EAST 1989"},
    {1276, "ft11",      {"ft12", "ft13"},             {false, false}, 2246, 1123, {1656, 520}, 0x04,
     "CRUDE BUSTER (TWO CRUDES) (c)DATA EAST 1990"},
    {1278, "14",        {"12", "13"},                 {false, false}, 1380, 994,  {920, 500},  0x05,
     "MAD MOTOR (c)DATA EAST 1989"},
};
// clang-format on

} // namespace

// A YM2203, a YM2151 and two MSM6295. Only the YM2151 interrupts. Where a sample ROM has 512 KB, one of the YM2151's CT
// lines picks the half.
class CBoardCavemanNinja final : public CBoardDataEastHu6280 {
public:
    using CBoardDataEastHu6280::CBoardDataEastHu6280;

private:
    static constexpr int kSecondSampleRom = 0x280000;
    static constexpr int kOpnChip = 0;
    static constexpr int kOpmChip = 1;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpHu6280(4'027'500, 0x300000, {0x140000, IRQKIND_IRQ});
        if (!LoadRoms(
                {{title->programRom, 0}, {title->sampleRoms[0], kSampleRom}, {title->sampleRoms[1], kSecondSampleRom}}))
            return false;
        m_pHost->SetTiming(4, 100);
        m_pOpn = AddOpn({.clock = 3'579'545, .firstChip = kOpnChip, .volume = title->opnVolume, .ssgGain = -60});
        m_pOpm = AddOpm({.clock = 3'579'545, .firstChip = kOpmChip, .volume = title->opmVolume});
        m_pOpm->SetTimerSpeed(0.96F, 0.96F);
        m_pOki[0] =
            AddMSM6295({.clock = 1'006'875, .rom = kSampleRom, .volume = title->okiVolumes[0], .lowPassHz = 13'000});
        m_pOki[1] = AddMSM6295(
            {.clock = 2'013'750, .rom = kSecondSampleRom, .volume = title->okiVolumes[1], .lowPassHz = 14'000});
        for (const int chip : {0, 1})
            MSM6295_SetBankMode(*m_pOki[chip], title->banked[chip] ? MSM6295_BANK_256K : MSM6295_BANK_NONE);
        Describe({.title = title->text,
                  .cpus = "Hu6280",
                  .chips = "YM2203 YM2151 MSM6295x2",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = kStopCode});
        return true;
    }

    int Read(int address) override {
        switch (address) {
        case 0x100000 ... 0x100001: return ReadOpn(*m_pOpn, address);
        case 0x110001: return m_pOpm->ReadStatus();
        case 0x120000: return MSM6295_ReadStatus(*m_pOki[0]);
        case 0x130000: return MSM6295_ReadStatus(*m_pOki[1]);
        default: return CBoardDataEastHu6280::Read(address);
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x100000 ... 0x100001: return WriteFm(*m_pOpn, address, value);
        case 0x110000 ... 0x110001: return WriteFm(*m_pOpm, address, value);
        case 0x120000: return MSM6295_Write(*m_pOki[0], value);
        case 0x130000: return MSM6295_Write(*m_pOki[1], value);
        default: return CBoardDataEastHu6280::Write(address, value);
        }
    }

    int ChipEvent(int chip, const Event& event) override {
        if (chip != kOpmChip)
            return 0;
        if (event.code == CHIP_EVENT_FM_IRQ) {
            Interrupt(IRQKIND_IRQ2);
        } else if (event.code == CHIP_EVENT_FM_PORT) {
            MSM6295_SetBank(*m_pOki[0], 0, Bit(event.value, 1));
            MSM6295_SetBank(*m_pOki[1], 0, Bit(event.value, 0));
        }
        return 0;
    }

    Chips<CFmOPN> m_pOpn;
    Chips<CFmOPM> m_pOpm;
    std::array<Chips<MSM6295Chip>, 2> m_pOki; // a slot each, as their clocks differ
};

template BoardMaker MakeBoard<CBoardCavemanNinja>;

} // namespace vorna
