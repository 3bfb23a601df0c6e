/*
 * Runs the games of a table on a Z80 and a YM2151. Init looks up the row for the board's id, maps
 * the program at 0000 and RAM from F800, and takes ROMs, volume and command codes from the row. A
 * command goes to E800 and port C0 and raises an NMI.
 */
#include "boards/sega/system16.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int defaultCommand;
    int stopCode;
    int volume;
    const char* text;
    const char* programRom;
    // Entries left out are null pointers; several games name no sample ROM at all.
    std::array<const char*, 4> sampleRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {650, 0x96, 0x00, 3000, "MAJOR LEAGUE (c)SEGA 1985",
     "EPRC7054.01B", {}},
    {652, 0x8F, 0x00, 1100, "FANTASY ZONE 海外版 (c)SEGA 1986",
     "fz_a07.dat", {}},
    {653, 0x91, 0x00, 1500, "ALEX KIDD (c)SEGA 1986",
     "10434.12", {"10435.1", "10436.2"}},
    {654, 0xA8, 0x00, 1500, "ACTION FIGHTER (c)SEGA",
     "af_a07.dat", {}},
    {656, 0xA1, 0xFF, 1500, "QUARTET / QUARTET II (c)SEGA 1986",
     "epr-7464.1b", {"epr7473.1c", "epr7474.3c", "epr7475.2c", "epr7476.4c"}},
    {681, 0x87, 0x00, 1800, "ダンプ松本 国内版 (BODY SLAM JPN.Ver) (c)SEGA 1986",
     "dump_m.dat", {}},
    {687, 0x8F, 0x00, 1100, "FANTASY ZONE 国内版 (JPN.ver)(c)SEGA 1986",
     "7535.12", {}},
    {689, 0x87, 0xFF, 1500, "ダンプ松本 海外版 (BODY SLAM US.Ver) (c)SEGA 1986",
     "epr10026.b1", {"epr10029.c1", "epr10030.c2", "epr10031.c3", "epr10032.c4"}},
};
// clang-format on

} // namespace

// The uPD7751 speech chip is not played.
class CBoardSystem16A final : public CBoardSystem16 {
public:
    using CBoardSystem16::CBoardSystem16;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        // An id without a row fails here, before a CPU is added.
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x60000, {Rom(0x00, 0x7F, kProgramRom), Ram(0xF8, 0xFF)});
        // The sample ROMs go in 8000 apart: for ALEX KIDD, 10435.1 at 20000 and 10436.2 at 28000.
        if (!LoadRoms({{title->programRom, kProgramRom}}) || !LoadRomRun(title->sampleRoms, 0x20000, 0x8000))
            return false;
        m_pOpm = AddOpm({.clock = kClock, .volume = title->volume});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 uPD7751",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override {
        // Written before the NMI, so that the copy is there when the handler runs.
        m_pMemory[kLatch] = code;
        PortAndInterrupt(kCommandPort, code, IRQKIND_NMI);
    }
};

template BoardMaker MakeBoard<CBoardSystem16A>;

} // namespace vorna
