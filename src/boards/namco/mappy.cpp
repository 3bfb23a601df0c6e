#include "boards/frame.h"
#include "boards/namco/request_flags.h"

#include <utility>

namespace vorna {

namespace {

// Two addresses that are written with any value.
struct Switch {
    int off = -1;
    int on = -1;

    bool Has(int address) const { return address == off || address == on; }
};

struct Title {
    int id;
    Switch irqSwitch;
    Switch soundSwitch;
    int highestCommand;
    const char* text;
    const char* programRom;
    const char* waveRom;
    std::span<const std::string_view> greetings{};
};

// What the main CPU has put in place of the first flags at power-on, each time that the sound program looks.
constexpr std::string_view kMotosGreetings[] = {"CK", "GO"};
constexpr std::string_view kGaplusGreetings[] = {"\x11"};

// clang-format off
constexpr Title kTitles[] = {
    {1307, {0x2000, 0x2001}, {0x2006, 0x2007}, 0x16, "MAPPY (c)NAMCO 1983",
     "mappy1k.64", "mappy.spr"},
    {1308, {0x2000, 0x2001}, {0x2006, 0x2007}, 0x1F, "TOWER OF DRUAGA (c)NAMCO 1984",
     "druaga4.bin", "todruaga.spr"},
    {1309, {0x2000, 0x2001}, {0x2006, 0x2007}, 0x19, "MOTOS (c)NAMCO 1985",
     "mts_1k.bin", "motos.spr", kMotosGreetings},
    {1310, {0x2000, 0x2001}, {0x2006, 0x2007}, 0x15, "DIGDUG2 (c)NAMCO 1985",
     "ddug2-4.bin", "ddsnd.bin"},
    {1313, {0x6000, 0x4000}, {},               0x1A, "GAPLUS (c)NAMCO 1984",
     "gp2-1.64", "gp2-3f.bin", kGaplusGreetings},
    {1317, {0x6000, 0x4000}, {0x2000, 0x2001}, 0x1B, "TOY POP (c)NAMCO 1986",
     "tp1-3.2c", "lr1-4.3d"},
    {1318, {0x6000, 0x4000}, {},               0x14, "LIBBLE RABBLE (c)NAMCO 1983",
     "2c.rom", "lr1-4.3d"},
};
// clang-format on

constexpr int kToyPop = 1317;

} // namespace

// A 6809 whose first kilobyte of RAM is shared with the main CPU. It holds the WSG's registers and a flag for each
// sound, which the sound program scans on a timer's IRQ.
class CBoardMappy final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kWaveRom = 0x10000;
    static constexpr int kFlags = 0x40;
    static constexpr int kFlagCount = 0x40;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuM6809(1'100'000), 0x20000, {Handled(0x00, 0xDF), Rom(0xE0, 0xFF)});
        if (!LoadRoms({{title->programRom, 0xE000}, {title->waveRom, kWaveRom}}))
            return false;
        m_irqSwitch = title->irqSwitch;
        m_soundSwitch = title->soundSwitch;
        m_greetings = title->greetings;
        m_bIrqOnRead = m_nBoardId == kToyPop;
        AddEventTimer(1660);
        m_pWsg = Connect(m_pHost->AddWSGHI(1, 12'000, m_pMemory.From(kWaveRom)), {.volume = 368});
        WSGHI_SetEnable(*m_pWsg, true);
        Describe({.title = title->text, .cpus = "6809", .chips = "WSG", .highestCommand = title->highestCommand});
        return true;
    }

    void WriteCommand(int code) override {
        if (InRange(code, 0, kFlagCount - 1))
            m_pMemory[kFlags + code] = 1;
    }

    void Stop() override { TurnRequestsIntoStops(m_pMemory.Slice(kFlags, kFlagCount)); }

    int Read(int address) override {
        if (address == kFlags && !m_greetings.empty()) {
            std::ranges::copy(m_greetings.front(), m_pMemory.From(kFlags).begin());
            m_greetings = m_greetings.subspan(1);
        } else if (address == 0x03FC && std::exchange(m_bIrqOnRead, false)) {
            m_bIrqEnable = true;
        }
        return m_pMemory[address];
    }

    void Write(int address, int value) override {
        if (address < kFlags)
            WSGHI_Write(*m_pWsg, address, value);
        else if (m_irqSwitch.Has(address))
            m_bIrqEnable = address == m_irqSwitch.on;
        else if (m_soundSwitch.Has(address))
            return WSGHI_SetEnable(*m_pWsg, address == m_soundSwitch.on);
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override {
        if (m_bIrqEnable)
            Interrupt(IRQKIND_IRQ);
    }

    Chips<WsgHiChip> m_pWsg;
    Switch m_irqSwitch;
    Switch m_soundSwitch;
    std::span<const std::string_view> m_greetings; // those still to come
    bool m_bIrqEnable = false;
    bool m_bIrqOnRead = false; // TOY POP's first look at 03FC starts the timer's IRQ
};

template BoardMaker MakeBoard<CBoardMappy>;

} // namespace vorna
