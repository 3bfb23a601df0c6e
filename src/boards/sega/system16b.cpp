/*
 * Runs the games of a table on a Z80 with a YM2151 and a uPD7759. Init picks the row by the
 * board's id, loads program and samples and adds the chips. A command raises an IRQ. To play a
 * sample, the sound program writes port 40 to choose a ROM bank and work the chip's pins, then
 * port 80 for the bytes that the chip asks for; ChipEvent turns each request into an NMI.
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
    std::array<const char*, 4> sampleRoms{};
    // Step between the sample ROMs in the image. Rows without samples end at the program ROM and
    // leave this at 0.
    int sampleRomSize = 0;
};

// clang-format off
constexpr Title kTitles[] = {
    {657, 0xB5, 0x00, 1500, "TIME SCANNER (c)SEGA 1987",
     "ts10562.BIN", {"ts10563.bin"}, 0x8000},
    {658, 0x8B, 0x00, 1500, "ALIEN SYNDROME (c)SEGA 1987",
     "10723.A7", {"10724.A8", "10725.A9", "10726.A10"}, 0x8000},
    {660, 0x90, 0x00, 1700, "SHINOBI (c)SEGA 1987",
     "SHINOBI.A7", {"SHINOBI.A8", "SHINOBI.A9"}, 0x8000},
    {661, 0x90, 0x00, 8000, "SDI (c)SEGA 1987",
     "A7.ROM"},
    {662, 0xA7, 0x00, 1200, "SONIC BOOM (c)SEGA 1987",
     "sonic_b.dat"},
    {663, 0xA0, 0x00, 1500, "BULLET (c)SEGA",
     "bl_a07.dat"},
    {664, 0x94, 0x00, 1200, "HEAVY WEIGHT CHAMP (c)SEGA 1987",
     "S-PROG.BIN", {"SPEECH0.BIN", "SPEECH1.BIN"}, 0x20000},
    {665, 0x02, 0xFF, 1200, "WONDER BOY III MONSTER LAIR (c)WESTONE / SEGA 1988",
     "epr12127.a10"},
    {667, 0x90, 0x00, 1500, "PASSING SHOT (c)SEGA",
     "PASSSHOT.A7", {"PASSSHOT.A8", "PASSSHOT.A9", "PASSSHOT.A10", "PASSSHOT.A11"}, 0x8000},
    {668, 0x90, 0x00, 1500, "獣王記 (ALTERED BEAST) (c)SEGA 1988",
     "AB11671.BIN", {"opr11672", "opr11673"}, 0x20000},
    {669, 0x81, 0x00, 1500, "DYNAMITE DUX (c)SEGA 1989",
     "DDUXB01.BIN"},
    {670, 0x90, 0x00, 2300, "TETRIS (c)SEGA 1987",
     "S-PROG.ROM"},
    {671, 0x90, 0x00, 1500, "WRESTLE WAR (c)SEGA 1989",
     "WW.A10", {"WW.A11", "WW.A12"}, 0x20000},
    {672, 0x01, 0x00, 1500, "BAY ROUTE (c)SUN SOFT / SEGA",
     "br_a07.dat"},
    {673, 0x01, 0x00, 1500, "TOUGH TURF (bootleg) (c)SUN SOFT / SEGA 1989",
     "TT014D68.ROM", {"TT0246FF.ROM"}, 0x10000},
    {674, 0xC0, 0x00, 1900, "GOLDEN AXE (c)SEGA 1989",
     "epr12390", {"mpr12384.a11"}, 0x20000},
    {675, 0xC0, 0x00, 1500, "M.V.P. (c)SEGA",
     "epr12969.rom"},
    {676, 0x01, 0xFF, 1800, "AURAIL (c)WESTONE / SEGA 1990",
     "AURAIL.A10", {"AURAIL.A12"}, 0x20000},
    {677, 0xC1, 0x00, 7680, "登龍門(TORYUMON) (c)SEGA 1995",
     "EPR17691.rom", {"EPR17690.rom"}, 0x20000},
    {679, 0x10, 0x01,  768, "COTTON (c)SUCCESS / SEGA",
     "S-PROG.ROM", {"SPEECH0.ROM"}, 0x20000},
    {680, 0xC0, 0x00, 3000, "E-SWAT (c)SEGA 1989",
     "IC8.BIN", {"IC6.BIN"}, 0x40000},
    {682, 0x9A, 0x00, 1500, "DUNK SHOT (c)SEGA",
     "10473.BIN"},
    {684, 0x90, 0x00, 2300, "FLASH POINT (c)SEGA 1989",
     "EPR12592.BIN"},
    {686, 0x01, 0xFF, 2100, "RIOT CITY (c)WESTONE / SEGA 1991",
     "epr14614.bin", {"epr14615.bin"}, 0x20000},
    {688, 0x01, 0x3F, 3840, "琉球(RYUKYU) (c)SUCCESS / SEGA 1990",
     "EPR13349.rom", {"OPR13350.rom"}, 0x20000},
};
// clang-format on

constexpr int kSonicBoom = 662;
constexpr int kBullet = 663;
constexpr int kToughTurf = 673;

} // namespace

// The Z80 feeds a uPD7759 from a window onto the sample ROMs. The chip asks for each byte with an NMI.
class CBoardSystem16B final : public CBoardSystem16 {
public:
    using CBoardSystem16::CBoardSystem16;

private:
    // Follows 8000 bytes of program at kProgramRom. Sixteen banks of 4000 end at 58000, inside the
    // image of 60000.
    static constexpr int kBankedRoms = 0x18000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(
            m_pHost->AddCpuZ80(kClock), 0x60000,
            {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kBankedRoms, .size = 0x4000}), Ram(0xF8, 0xFF)});
        // For this one game the samples begin at bank 2 of the window, as 18000 + 2 * 4000 =
        // 20000.
        const int firstSampleRom = m_nBoardId == kToughTurf ? 0x20000 : kBankedRoms;
        if (!LoadRoms({{title->programRom, kProgramRom}}) ||
            !LoadRomRun(title->sampleRoms, firstSampleRom, title->sampleRomSize))
            return false;
        m_pOpm = AddOpm({.clock = kClock, .volume = title->volume});
        // Has to follow AddOpm, since the setting belongs to the stream of the chip just added.
        if (m_nBoardId == kSonicBoom || m_nBoardId == kBullet)
            m_pOpm.Stream().panMode = PAN_MONO_FOLD;
        // Scaled in whole numbers, product first: 1500 gives 120, and 768 gives 61 with the
        // fraction dropped.
        m_pUpd =
            Connect(m_pHost->AddUPD7759(1, 640'000, true), {.volume = title->volume * 8 / 100, .lowPassHz = 8'000});
        // Wired to the sample ROMs, though as a slave the chip plays only what the Z80 feeds it.
        UPD7759_SetRom(*m_pUpd, m_pMemory.From(0x20000));
        m_pHost->SetTiming(1, 100);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 uPD7759",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kLatch] = code;
        // The NMI is taken by the uPD7759's requests, so a command uses the IRQ.
        PortAndInterrupt(kCommandPort, code, IRQKIND_IRQ);
    }

    void PortWrite(int port, int value) override {
        switch (port & 0xFF) {
        case 0x40: WriteControl(value); break;
        case 0x80: UPD7759_WriteData(*m_pUpd, value); break;
        }
        // Also keeps the values of ports 40 and 80 in m_pPorts, and passes ports 0 and 1 to the
        // YM2151.
        CBoardSystem16::PortWrite(port, value);
    }

    // The bank is in the low four bits, and the top two work the uPD7759's pins.
    void WriteControl(int value) {
        // For example, 45 selects bank 5, at 18000 + 5 * 4000 = 2C000, then resets the chip and
        // pulls its start pin low.
        SetBank(Bits(value, 0, 4));
        // 80 has no case: only the bank changes, and the pins stay as they are.
        switch (value & 0xC0) {
        case 0x00:
            UPD7759_SetStartPin(*m_pUpd, 1);
            PulseReset();
            break;
        case 0x40:
            // The start pin falls only after the reset has ended, since a reset would cancel what
            // it starts.
            PulseReset();
            UPD7759_SetStartPin(*m_pUpd, 0);
            break;
        case 0xC0: UPD7759_SetStartPin(*m_pUpd, 1); break;
        }
    }

    void PulseReset() {
        UPD7759_SetResetPin(*m_pUpd, 0);
        // Low is the reset state, so the pin must end high or the chip stays held.
        UPD7759_SetResetPin(*m_pUpd, 1);
    }

    int ChipEvent(int, const Event& event) override {
        if (event.code == CHIP_EVENT_UPD7759_REQUEST)
            Interrupt(IRQKIND_NMI);
        return 0;
    }

    Chips<UPD7759Chip> m_pUpd;
};

template BoardMaker MakeBoard<CBoardSystem16B>;

} // namespace vorna
