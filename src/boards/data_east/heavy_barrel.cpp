#include "boards/data_east/opl_opn.h"
#include "common/text.h"

namespace vorna {

namespace {

using Addresses = CBoardDataEastFm::Addresses;
using enum CBoardDataEastFm::OplType;

constexpr Addresses kHeavyBarrelMap = {.latch = 0x3000, .opl = 0x1000, .opn = 0x0800};
constexpr Addresses kKarnovMap = {.latch = 0x0800, .opl = 0x1800, .opn = 0x1000};
constexpr Addresses kSidePocketMap = {.latch = 0x3000, .opl = 0x2000, .opn = 0x1000};
constexpr Addresses kCobraMap = {.latch = 0x6000, .opl = 0x4000, .opn = 0x2000};

struct Title {
    int id;
    const char* programRom;
    int programOffset;
    const char* sampleRom;
    CBoardDataEastFm::OplType oplType;
    Addresses addresses;
    int defaultCommand;
    int stopCode;
    int opnVolume;
    int oplVolume;
    int okiVolume;
    const char* name;
    const char* year;
};

// clang-format off
constexpr Title kTitles[] = {
    {1211, "HB07.BIN",     0x8000, "HB08.BIN",     kYM3526, kHeavyBarrelMap, 0x2B, 0x01, 1800, 138, 512,
     "HEAVY BARREL", "1987"},
    {1212, "robop_03.rom", 0x8000, "robop_02.rom", kYM3526, kHeavyBarrelMap, 0x31, 0x01, 1800, 184, 512,
     "ROBOCOP", "1988"},
    {1213, "baddudes.7",   0x8000, "baddudes.8",   kYM3526, kHeavyBarrelMap, 0x1F, 0x01, 1800, 184, 512,
     "BAD DUDES vs DRAGON NINJA", "1988"},
    {1215, "ev04",         0x8000, "ev03",         kYM3526, kHeavyBarrelMap, 0x31, 0x01, 1800, 184, 512,
     "FIGHTING FANTASY", "1989"},
    {1216, "drgninja.07",  0x8000, "drgninja.08",  kYM3526, kHeavyBarrelMap, 0x1F, 0x01, 1800, 184, 512,
     "DRAGON NINJA", "1988"},
    {1217, "A-F3.BIN",     0x8000, nullptr,        kYM3526, kKarnovMap,      0x26, 0x01, 1800, 184, 0,
     "CHELNOV", "1988"},
    {1218, "kar5",         0x8000, nullptr,        kYM3526, kKarnovMap,      0x22, 0x1C, 1800, 184, 0,
     "KARNOV", "1987"},
    {1219, "SP_04.BIN",    0x8000, nullptr,        kYM3526, kSidePocketMap,  0x1E, 0x1D, 1800, 165, 0,
     "SIDE POCKET", "1986"},
    {1220, "EH-10.ROM",    0x8000, nullptr,        kYM3812, kCobraMap,       0x1F, 0x01, 1350, 138, 0,
     "COBRA COMMAND", "1988"},
    {1221, "LM_DL05.ROM",  0x8000, nullptr,        kYM3526, kHeavyBarrelMap, 0x15, 0x01, 1800, 184, 0,
     "LAST MISSION", "1986"},
    {1222, "DW-05.ROM",    0x8000, nullptr,        kYM3812, kCobraMap,       0x35, 0x01, 1800, 184, 0,
     "迷宮ハンターＧ(THE REAL GHOSTBUSTERS JPN.ver)", "1987"},
    {1223, "DK-07.ROM",    0x8000, nullptr,        kYM3526, kHeavyBarrelMap, 0x27, 0x01, 1010, 128, 0,
     "SHACKLED(BREY WOOD)", "1986"},
    {1224, "DT05.ROM",     0x8000, nullptr,        kYM3812, kCobraMap,       0x24, 0x01, 1800, 184, 0,
     "GONDO MANIA(魔境戦士)", "1987"},
    {1225, "DS05",         0x8000, nullptr,        kYM3812, kCobraMap,       0x24, 0x01, 1800, 184, 0,
     "魔境戦士(GONDO MANIA)", "1987"},
    {1226, "ek07s",        0x8000, "ek08s",        kYM3526, kHeavyBarrelMap, 0x12, 0x01, 1800, 184, 512,
     "BIRDIE TRY", ""},
    {1228, "EF18",         0x8000, "EF17",         kYM3812, kHeavyBarrelMap, 0x17, 0x01, 972,  165, 5480,
     "STADIUM HERO", ""},
    {1229, "17-1",         0x8000, "18",           kYM3812, kHeavyBarrelMap, 0x2F, 0x01, 1800, 184, 2100,
     "ACT FANCER", "1989"},
    {1230, "EA05.BIN",     0x8000, nullptr,        kYM3526, kKarnovMap,      0x28, 0x01, 1260, 129, 0,
     "WONDER PLANET", ""},
    {1231, "DV05",         0x8000, nullptr,        kYM3812, kCobraMap,       0x2D, 0x01, 900,  184, 0,
     "臥竜列伝 (GARYO RETSUDEN)", ""},
    {1232, "ef18",         0x0000, "ef17",         kYM3812, kHeavyBarrelMap, 0x2C, 0x01, 1620, 165, 2700,
     "トリオ THE パンチ (TRIO THE PUNCH)", ""},
};
// clang-format on

} // namespace

// The 6502 boards, in four decodings. Those with a sample ROM have an MSM6295.
class CBoardHeavyBarrel final : public CBoardDataEastFm {
public:
    using CBoardDataEastFm::CBoardDataEastFm;

private:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kOki = 0x3800;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuM6502(2'000'000), 0x30000, {Ram(0x00, 0x07), Handled(0x08, 0x7F), Rom(0x80, 0xFF)});
        Decode(title->addresses);
        if (!LoadRoms({{title->programRom, title->programOffset}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pHost->SetTiming(2, 100);
        AddSound(
            {.oplType = title->oplType, .oplVolume = title->oplVolume, .opnVolume = title->opnVolume, .ssgGain = -60});
        WireFmIrq(IRQKIND_IRQ);
        if (title->sampleRom)
            m_pOki =
                AddMSM6295({.clock = 1'056'000, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 8'000});

        const std::string text = Format("%s (c)DATA EAST %s", title->name, title->year);
        const std::string chips =
            Format("YM2203 %s%s", title->oplType == kYM3812 ? "YM3812" : "YM3526", m_pOki ? " MSM6295" : "");
        Describe({.title = text.c_str(),
                  .cpus = "6502",
                  .chips = chips.c_str(),
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    int Read(int address) override {
        return address == kOki && m_pOki ? MSM6295_ReadStatus(*m_pOki) : CBoardDataEastFm::Read(address);
    }

    // The MSM6295's commands are also kept in the image.
    void Write(int address, int value) override {
        if (address == kOki && m_pOki)
            MSM6295_Write(*m_pOki, value);
        CBoardDataEastFm::Write(address, value);
    }

    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardHeavyBarrel>;

} // namespace vorna
