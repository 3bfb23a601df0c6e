#include "boards/frame.h"
#include "boards/snk/neogeo_files.h"
#include "files/title_table.h"

namespace vorna {

namespace {

constexpr int kReset = 0x03;
constexpr int kUnmute = 0x07;

// How a family of sound drivers takes its commands.
struct Scheme {
    bool unmutes = false;                           // stays silent after a reset or a stop until it gets kUnmute
    std::optional<std::array<int, 2>> pagePrefixes; // go before the commands below 0x100, and before the others
};

constexpr Scheme kUsual{.unmutes = true};
constexpr Scheme kBare;
constexpr Scheme kPagesFdFe{.pagePrefixes = std::array{0xFD, 0xFE}};
constexpr Scheme kPages1617{.pagePrefixes = std::array{0x16, 0x17}};
constexpr Scheme kPagesFcFd{.pagePrefixes = std::array{0xFC, 0xFD}};

struct Title {
    int id = 0;
    Scheme scheme = kUsual;
    int stopCode = kReset;
    int adpcmAOffset = 0; // 0 where both kinds of ADPCM share all the V ROMs
};

// The titles that depart from those defaults.
// clang-format off
constexpr Title kOddTitles[] = {
    {2101, kBare,      0x03, 0x100000}, // maglord
    {2102, kUsual,     0x20, 0},        // alpham2
    {2103, kUsual,     0x20, 0},        // lresort
    {2105, kUsual,     0x20, 0},        // pbobble
    {2106, kUsual,     0x20, 0},        // androdun
    {2109, kPages1617, 0x03, 0},        // karnovr
    {2111, kBare,      0x03, 0},        // mslug
    {2112, kBare,      0x03, 0},        // mslug2
    {2115, kPages1617, 0x03, 0},        // wjammers
    {2116, kUsual,     0x03, 0x200000}, // minasan
    {2139, kBare,      0x03, 0x200000}, // ncombat
    {2141, kPagesFdFe, 0x03, 0},        // ninjamas
    {2142, kBare,      0x03, 0},        // crsword
    {2143, kBare,      0x03, 0},        // trally
    {2144, kBare,      0x03, 0},        // wh1
    {2145, kPagesFcFd, 0x03, 0},        // wh2
    {2146, kPagesFdFe, 0x03, 0},        // wh2j
    {2147, kPagesFdFe, 0x03, 0},        // whp
    {2148, kPagesFdFe, 0x03, 0},        // aodk
    {2149, kPagesFdFe, 0x03, 0},        // overtop
    {2150, kPagesFdFe, 0x03, 0},        // twinspri
    {2151, kBare,      0x03, 0},        // bjourney
    {2163, kPages1617, 0x03, 0},        // strhoops
    {2164, kPages1617, 0x03, 0},        // magdrop2
    {2166, kBare,      0x03, 0},        // turfmast
    {2174, kBare,      0x03, 0},        // tws96
    {2175, kBare,      0x03, 0},        // doubledr
    {2183, kUsual,     0x03, 0x200000}, // ridhero
    {2184, kUsual,     0x03, 0x200000}, // bstars
    {2186, kUsual,     0x03, 0x200000}, // lbowling
    {2187, kUsual,     0x03, 0x200000}, // superspy
    {2198, kUsual,     0x03, 0x200000}, // gpilots
    {2204, kUsual,     0x03, 0x200000}, // nam1975
    {2205, kUsual,     0x03, 0x200000}, // joyjoy
    {2206, kUsual,     0x03, 0x200000}, // mahretsu
    {2207, kUsual,     0x03, 0x200000}, // cyberlip
    {2208, kUsual,     0x03, 0x200000}, // tpgolf
    {2238, kBare,      0x03, 0},        // mslugx
    {2242, kBare,      0x03, 0},        // sdodgeb
    {2247, kPagesFdFe, 0x03, 0},        // mosyougi
};
// clang-format on

// The sets whose file names and loudness are known. The others find their files by pattern.
struct KnownSet {
    int id;
    const char* m1Rom;
    int vRomStep;
    int volume;
    int defaultCommand;
    std::array<const char*, 12> vRoms;
    const char* text;
};

constexpr int kIrritatingMaze = 2245;

// clang-format off
constexpr KnownSet kKnownSets[] = {
    {2100, "viewp_m1.rom", 0x200000, 240, 0x21,
     {"viewp_v1.rom", "viewp_v2.rom"},
     "VIEW POINT (c)SAMMY 1992"},
    {2101, "magl_m1.rom",  0x80000,  240, 0x04,
     {"magl_v21.rom", "magl_v22.rom", "magl_v11.rom"},
     "MAGICIAN LORD (c)ADK 1990"},
    {2102, "n082001a.478", 0x80000,  255, 0x21,
     {"n082001a.178", "n082001a.17c", "n082001b.178", "n082001b.17c", "n082001a.278", "n082001a.27c",
      "n082001b.278", "n082001b.27c", "n082001c.278", "n082001c.27c", "n082001d.278", "n082001d.27c"},
     "A.S.O.2(ALPHA MISSION2) (c)SNK 1991"},
    {2109, "karev_m1.rom", 0x200000, 135, 0x02,
     {"karev_v1.rom"},
     "FIGHTER'S HISTORY DYNAMITE(KARNOV'S REVENGE) (c)DATA EAST 1994"},
    {2145, "hero2_m1.rom", 0x200000, 180, 0x04,
     {"hero2_v1.rom", "hero2_v2.rom"},
     "WORLD HEROES 2 (c)ADK 1993"},
    {2169, "bombm_m1.rom", 0x200000, 260, 0x22,
     {"bombm_v1.rom", "bombm_v1.rom", "bombm_v2.rom"},
     "NEO BOMBERMAN (c)HUDSON 1997"},
    {2183, "n046001a.478", 0x80000,  500, 0x21,
     {"n046001a.278", "n046001a.27c", "n046001b.278", "n046001b.27c", "n046001a.178", "n046001a.17c"},
     "RIDING HERO (c)SNK 1990"},
    {2204, "nam_m1.rom",   0x80000,  345, 0x22,
     {"nam_v21.rom", "nam_v22.rom", "nam_v23.rom", nullptr, "nam_v11.rom"},
     "NAM-1975 (c)SNK 1990"},
    {2245, "irrm_m1.rom",  0x200000, 360, 0x21,
     {"irrm_v1.rom", nullptr, nullptr, nullptr, "irrm_v2.rom"},
     "ウルトラ電撃イライラ棒 (IRRITATING MAZE) (c)SAURUS 1997"},
};
// clang-format on

} // namespace

// The Z80 sees its M1 ROM through four windows, and a YM2610 plays the samples of the V ROMs.
class CBoardNeoGeo final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kM1Area = 0x10000;
    static constexpr int kM1Size = 0x40000;
    static constexpr int kVArea = kM1Area + kM1Size;
    static constexpr int kVSize = 0x1000000;

    bool Init() override {
        if (const Title* title = FindTitle(kOddTitles))
            m_title = *title;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), kVArea + kVSize,
                 {Rom(0x00, 0x7F, kM1Area), Window(0x8000, 0x4000), Window(0xC000, 0x2000), Window(0xE000, 0x1000),
                  Window(0xF000, 0x0800), Ram(0xF8, 0xFF)});
        std::ranges::fill(m_pMemory.From(kVArea), kAdpcmSilence);

        const KnownSet* known = FindTitle(kKnownSets);
        if (known ? !LoadByName(*known) : !LoadByPattern())
            return false;

        AddSound(known ? known->volume : kUnity);
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetCommandSpacing(360);
        m_pHost->SetTiming(1, 80);
        if (m_title.scheme.unmutes)
            QueueStartUp({kReset, CMDQ_NOP, kUnmute});

        const std::string text(known ? known->text : TitleTable_GetRecord(m_nBoardId)->title);
        Describe({.title = text.c_str(),
                  .cpus = "Z80",
                  .chips = "YM2610",
                  .defaultCommand = known ? known->defaultCommand : 0x21,
                  .highestCommand = m_title.scheme.pagePrefixes ? 0x1FF : 0xFF,
                  .stopCode = m_title.stopCode});
        return true;
    }

    // At first a window shows its own addresses of the M1 ROM.
    static MemoryRegion Window(int address, int size) {
        return Banked(address / kPageSize, (address + size - 1) / kPageSize,
                      {.data = kM1Area, .size = size, .bank = address / size});
    }

    void AddSound(int volume) {
        m_pOpnb = AddOpnb({.clock = 8'064'000,
                           .adpcmA = kVArea + m_title.adpcmAOffset,
                           .adpcmB = kVArea,
                           .volume = volume * 3 / 5,
                           .ssgVolume = volume * 2,
                           .adpcmLowPassHz = 15'000});
    }

    // ---- ROMs ----

    bool LoadByName(const KnownSet& set) {
        if (!LoadM1(set.m1Rom) || !LoadRomRun(set.vRoms, kVArea, set.vRomStep))
            return false;
        if (set.id == kIrritatingMaze) {
            Mirror(kVArea, 0x200000, kVSize / 2);
            Mirror(kVArea + kVSize / 2, 0x100000, kVSize / 2);
        }
        return true;
    }

    bool LoadByPattern() {
        const NeoGeoFiles files = PickNeoGeoFiles(m_pHost->ListRomFiles());
        if (files.m1.empty() || (files.firstGroup.empty() && files.secondGroup.empty())) {
            m_pHost->ReportMissingRom(files.m1.empty() ? NeoGeoFiles::kM1Pattern : NeoGeoFiles::kVPattern);
            return false;
        }
        if (!LoadM1(files.m1.c_str()))
            return false;

        int offset = kVArea;
        if (m_title.adpcmAOffset == 0)
            return LoadEndToEnd(files.firstGroup, offset) && LoadEndToEnd(files.secondGroup, offset);
        int adpcmA = kVArea + m_title.adpcmAOffset;
        return LoadEndToEnd(files.secondGroup, offset) && LoadEndToEnd(files.firstGroup, adpcmA);
    }

    // Moves `offset` on by what was loaded, which never passes the end of the image.
    bool LoadEndToEnd(std::span<const std::string> names, int& offset) {
        for (const std::string& name : names) {
            u32 length = 0;
            if (!LoadRom({name.c_str(), offset}, length))
                return false;
            offset += length;
        }
        return true;
    }

    bool LoadM1(const char* name) {
        u32 length = 0;
        if (!LoadRom({name, kM1Area}, length))
            return false;
        if (length == 0x10000 || length == 0x20000)
            Mirror(kM1Area, length, kM1Size);
        return true;
    }

    // A ROM that lacks the upper address lines repeats over its area.
    void Mirror(int area, int romSize, int areaSize) {
        for (int offset = romSize; offset < areaSize; offset += romSize)
            std::ranges::copy(m_pMemory.Slice(area, romSize), m_pMemory.From(area + offset).begin());
    }

    // ---- Commands ----

    void BeforeCommand(int code) override {
        if (const auto& prefixes = m_title.scheme.pagePrefixes)
            m_pHost->QueueCommand((*prefixes)[code >= 0x100]);
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x00, code, IRQKIND_NMI); }

    void Stop() override {
        m_pHost->QueueCommand(m_nStopCode);
        if (m_title.scheme.unmutes) {
            m_pHost->QueueCommand(CMDQ_NOP);
            m_pHost->QueueCommand(kUnmute);
        }
    }

    // ---- Ports ----

    int PortRead(int address) override {
        switch (const int port = address & 0xFF) {
        case 0x04 ... 0x06: return ReadOpnb(*m_pOpnb, port);
        case 0x08 ... 0x0B: SelectBank(0x0B - port, address >> 8); return 0;
        default: return m_pPorts[port];
        }
    }

    // The bank comes on the upper address lines of a read. Each window is half the size of the one before, and takes
    // one more of them.
    void SelectBank(int window, int lines) { SetBank(Bits(lines, 0, 4 + window), window); }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x04 ... 0x07: return WriteFmBanks(*m_pOpnb, port, value);
        }
        m_pPorts[port] = value;
    }

    Title m_title;
    Chips<CFmOPNB> m_pOpnb;
};

template BoardMaker MakeBoard<CBoardNeoGeo>;

} // namespace vorna
