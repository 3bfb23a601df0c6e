/*
 * Runs the games of a table on one Z80 with two SN76496. Init finds the row for the board's id and
 * takes the ROM, volume and command codes from it. A command is kept in a field and announced by
 * an NMI, and the sound program reads it at E000 or FFFF. Pages from 90 up go through Read and
 * Write, where the chips take their writes.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int defaultCommand;
    // Also what the command latch holds before the first command.
    int stopCode;
    int volume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {750, "5332",         0x82, 0x00, 180, "STAR JACKER (c)SEGA 1983"},
    {751, "epr5652.3",    0x81, 0x00, 180, "REGULUS (c)SEGA 1983"},
    {752, "upnd5528.bin", 0x82, 0x00, 180, "UP'N DOWN (c)SEGA 1983"},
    {753, "vepr5763",     0x81, 0x00, 180, "MISTER VIKING (c)SEGA 1984"},
    {754, "epr5819.3",    0x81, 0x00, 270, "SWAT (c)CORELAND / SEGA 1984"},
    {755, "epr5869",      0x81, 0x00, 180, "FLICKY (c)SEGA 1984"},
    {756, "6077",         0x12, 0x00, 270, "闘牛 (BULL FIGHT) (c)SEGA 1984"},
    {757, "epr6462.120",  0x81, 0x00, 270, "PITFALL II (c)SEGA 1985"},
    {758, "6559.120",     0x81, 0x00, 270, "忍者プリンセス (NINJA PRINCESS) (c)SEGA 1985"},
    {759, "epr6656.113",  0x81, 0x00, 180, "ごんべぇのあいむそ～り～ (I'M SORRY) (c)CORELAND / SEGA 1985"},
    {760, "6748.120",     0x81, 0x00, 180, "TEDDY BOY BLUES (c)SEGA 1985"},
    {761, "epr6787.120",  0x81, 0x00, 180, "HEAVY METAL (c)SEGA 1985"},
    {762, "mhj_boot.08",  0x93, 0x00, 180, "青春スキャンダル (MYHERO) (c)CORELAND / SEGA 1985"},
    {763, "epr7043",      0x8F, 0x00, 360, "SHOOTING MASTER (c)SEGA 1985"},
    {764, "4d.120",       0x82, 0x00, 180, "4-D WARRIORS (c)CORELAND / SEGA 1985"},
    {765, "brain.120",    0xA2, 0x00, 180, "BRAIN (c)CORELAND / SEGA 1986"},
    {768, "epr10243.120", 0x81, 0x00, 180, "GARDIA (c)SEGA 1986"},
    {769, "bg.120",       0x81, 0x00, 360, "BLOCK GAL (c)VIC TOKAI / SEGA 1987"},
    {770, "epr10967.126", 0x01, 0xFF, 180, "時の戦士 - CHRONO SOLDIER - (TOKINO SENSHI) (c)AICOM / SEGA 1987"},
    {772, "epr11229.126", 0x87, 0x00, 180, "脱子ちゃん雀荘 (DAKKOCHAN JANSOH) (c)WHITE BOARD / SEGA 1987"},
    {773, "epr11667.126", 0x96, 0x00, 180, "UFO戦士 ようこちゃん (UFO SENSHI YOKOCHAN) (c)VIC TOKAI / SEGA 1987"},
    {780, "ic64.bin",     0x81, 0x00, 180, "SUPER LOCOMOTIVE (c)SEGA 1982"},
    {781, "7130.126",     0x81, 0x00, 360, "CHOPLIFTER (c)SEGA 1985"},
};
// clang-format on

} // namespace

// System 1: two SN76496, the second at twice the clock of the first. A timer's IRQ paces the sound program.
class CBoardMother final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        // An id without a row fails here, before a CPU is added.
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}}))
            return false;
        m_nKeptCommand = title->stopCode;
        AddIrqTimer(415);
        // The product comes before the division: 180 gives 162 and 270 gives 243. Taking 9 / 10
        // first would give 0 in whole numbers.
        m_pPsg = AddSN76496({.count = 2, .clock = 2'000'000, .volume = title->volume * 9 / 10});
        // The set-up above has one clock for both chips, so the second gets its own afterwards.
        SN76496_SetClock(m_pPsg[1], 4'000'000);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "SN76496x2",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override {
        // Set first, so that the NMI handler finds the new command.
        m_nKeptCommand = code;
        Interrupt(IRQKIND_NMI);
    }

    int Read(int address) override {
        switch (address) {
        // Both addresses show the latch and not the memory, so a value that the program writes
        // there does not read back.
        case 0xE000:
        case 0xFFFF: return m_nKeptCommand;
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // Each of the four addresses does the same, since only the value is passed on. It is not
        // kept in memory.
        case 0xA000 ... 0xA003: return SN76496_Write(m_pPsg[0], value);
        case 0xC000 ... 0xC003: return SN76496_Write(m_pPsg[1], value);
        }
        m_pMemory[address] = value;
    }

    Chips<SN76496Chip> m_pPsg;
    int m_nKeptCommand = 0;
};

template BoardMaker MakeBoard<CBoardMother>;

} // namespace vorna
