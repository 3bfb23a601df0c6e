/*
 * Runs the sound programs of twelve Nichibutsu titles on one Z80 board, whose FM chip and ROM size
 * depend on the title. Init chooses the memory map from the chip kind, loads the ROMs and adds the
 * FM chip and the DACs. TimerEvent then gives the program its steady interrupt, in which it feeds
 * the DACs through PortWrite. A command waits in m_nCommandPort until the program acknowledges it
 * by reading port 4.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

// The values index kFmNames, so both lists must keep the same order.
enum FmKind { kYM3526, kYM3812, kYM2203 };
constexpr std::array kFmNames = {"YM3526", "YM3812", "YM2203"};

struct Title {
    int id;
    std::array<const char*, 3> programRoms;
    FmKind fm;
    int fmVolume;
    int dacVolume;
    int defaultCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {900, {"2a_15b.rom", "2a_17b.rom", "2a_18b.rom"}, kYM3526, 665, 2048, 0x65, 0x7E, "TERRA CRESTA(OPL Version) (c)NICHIBUTSU"},
    {901, {"tc2a_15b.bin", "tc2a_17b.bin"},           kYM2203, 512, 2048, 0x65, 0x7E, "TERRA CRESTA(PSG Version) (c)NICHIBUTSU"},
    {902, {"terrafor.001"},                           kYM3812, 512, 4096, 0x2E, 0x3E, "TERRA FORCE (c)NICHIBUTSU"},
    {903, {"af_10.rom"},                              kYM3812, 331, 3276, 0x2E, 0x3E, "ARMED-F (c)NICHIBUTSU"},
    {904, {"gal_14.rom", "gal_13.rom"},               kYM3526, 512, 2048, 0x2E, 0x3E, "GALIVAN (c)NICHIBUTSU"},
    {905, {"ninjemak.12", "ninjemak.13"},             kYM3526, 512, 2048, 0x2E, 0x3E, "NINJA EMAKI(妖魔忍法帳) (c)NICHIBUTSU"},
    {906, {"dan_14b.rom", "dan_15b.rom"},             kYM3526, 512, 2048, 0x2E, 0x3E, "UFOロボ DANGAR (c)NICHIBUTSU"},
    {907, {"ookami.rom"},                             kYM3812, 512, 3680, 0x2E, 0x3E, "子連れ狼 (c)NICHIBUTSU"},
    {908, {"amatelas.1", "amatelas.2"},               kYM3526, 512, 1200, 0x2E, 0x3E, "聖戦士アマテラス(AMATELAS) (c)NICHIBUTSU"},
    {910, {"bigfight.bin"},                           kYM3812, 286, 2944, 0x2E, 0x3E, "戦え！ビッグファイター(BIG FIGHTER) (c)NICHIBUTSU"},
    {911, {"legion09.rom", "legion10.rom"},           kYM3526, 512, 2048, 0x2E, 0x3E, "超時迷宮レギオン(LEGION) (c)NICHIBUTSU"},
    {912, {"11.bin", "12.bin"},                       kYM3526, 512, 2048, 0x2E, 0x3E, "CRAZY CLIMBER 2 (c)NICHIBUTSU 1987"},
};
// clang-format on

} // namespace

// One FM chip, and two DACs that the program feeds from a 7.7 kHz interrupt. Port 6 has the command above a bit that
// says there is one, until a read of port 4 clears both.
class CBoardTerraCresta final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kOutputRate = -1; // a DAC without a clock of its own

    // The interrupt stays off for so many periods, while the program sets itself up.
    static constexpr int kHoldOffPeriods = 1001;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // The boards with a YM3812 have a larger ROM.
        const bool large = title->fm == kYM3812;
        // A large ROM reaches up to F7FF and leaves the RAM the last eight pages. A small one ends
        // at BFFF, with the RAM right after it at C000.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000,
                 {Rom(0x00, large ? 0xF7 : 0xBF), large ? Ram(0xF8, 0xFF) : Ram(0xC0, 0xC7)});
        if (!LoadRomRun(title->programRoms, 0, 0x4000))
            return false;
        AddEventTimer(13);
        m_pHost->SetTiming(1, 10);
        m_pFm = &AddFm(title->fm, title->fmVolume);
        // The table's volume is scaled in whole numbers: 2048 * 4 / 10 gives 819.
        m_pDac = Connect(m_pHost->AddDAC(1, 2, kOutputRate), {.volume = title->dacVolume * 4 / 10, .lowPassHz = 4'000});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = kFmNames[title->fm],
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = 0x7F,
                  .stopCode = title->stopCode});
        return true;
    }

    CFmInterface& AddFm(FmKind kind, int volume) {
        constexpr int kClock = 4'000'000;
        // The YM2203 is scaled up and the others down: 512 becomes 1024 here, but 153 for a YM3526
        // or YM3812.
        if (kind == kYM2203)
            return *AddOpn({.clock = kClock, .volume = 2 * volume, .ssgGain = -80});
        const ChipSetup setup{.clock = kClock, .volume = volume * 3 / 10};
        CFmOPL& opl = *(kind == kYM3812 ? AddOpl2(setup) : AddOpl(setup));
        opl.SetFrequencyRescale(true);
        return opl;
    }

    // The low bit lets the program tell command 0, which reads as 01, from no command at all.
    // Command 65 reads as CB. A new command replaces one that has not been read yet.
    void WriteCommand(int code) override { m_nCommandPort = (code & 0x7F) << 1 | 1; }

    void TimerEvent(int) override {
        // The first 1001 events only count, about 0.13 seconds, and the next one raises the first
        // interrupt. The counter then stays at its limit, so the interrupt is never held off
        // again.
        if (m_nIrqHoldOff < kHoldOffPeriods)
            ++m_nIrqHoldOff;
        else
            Interrupt(IRQKIND_IRQ);
    }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        // The read itself is the acknowledgement: it empties the port and returns 0.
        case 0x04: return m_nCommandPort = 0;
        case 0x06: return m_nCommandPort;
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: WriteFm(*m_pFm, port, value); break;
        // Port 2 feeds the first DAC and port 3 the second.
        case 0x02 ... 0x03: DAC_WriteUnsigned8(*m_pDac, port & 1, value); break;
        }
        m_pPorts[port] = value;
    }

    // The base class lets PortWrite serve all three chip kinds. It is null until Init has added
    // the chip.
    CFmInterface* m_pFm = nullptr;
    Chips<DacChip> m_pDac;
    int m_nCommandPort = 0;
    int m_nIrqHoldOff = 0;
};

template BoardMaker MakeBoard<CBoardTerraCresta>;

} // namespace vorna
