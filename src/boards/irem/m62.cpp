/*
 * Runs sound programs that reach two PSGs through the CPU's on-chip ports and two ADPCM chips
 * through memory addresses. WriteCommand latches a code and raises an IRQ; the program then reads
 * port 1, and ReadPsgBus passes the read to the selected PSG, whose port A gets the latch from
 * ChipEvent. Writes to a PSG take two steps: a value waits in port 1 until a change on port 2
 * hands it over in WritePort2. The two IoPort objects hold the state between those steps, and
 * their direction registers decide which bits pass.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int psgVolume;
    int msmVolume;
    int defaultCommand;
    const char* text;
    // A row with fewer than four files leaves null names at the end, which stand for empty
    // sockets. The offsets are CPU addresses as well, since the ROM region maps the image one to
    // one.
    std::array<RomFile, 4> roms;
};

// clang-format off
constexpr Title kTitles[] = {
    {1080, 460, 205, 0x1F, "LODE RUNNER (c)IREM 1984",
     {{{"lr-a-3f", 0xC000}, {"lr-a-3h", 0xE000}}}},
    {1081, 256, 256, 0x1F, "LODE RUNNER II バンゲリング帝国の逆襲 (c)IREM 1984",
     {{{"lr2-a-3e", 0xA000}, {"lr2-a-3f", 0xC000}, {"lr2-a-3h", 0xE000}}}},
    {1082, 256, 256, 0x1F, "LODE RUNNER III 魔神の復活 (c)IREM 1985",
     {{{"lr3-a-3d", 0x8000}, {"lr3-a-3f", 0xC000}}}},
    {1083, 192, 256, 0x1F, "LODE RUNNER IV 帝国からの脱出 (c)IREM 1986",
     {{{"lr4-a-3d", 0x8000}, {"lr4-a-3f", 0xC000}}}},
    {1084, 256, 256, 0x10, "怪傑ヤンチャ丸 (KID NIKI) (c)IREM 1986",
     {{{"dr00.3a", 0x4000}, {"dr01.3cd", 0x8000}, {"dr02.3f", 0xC000}}}},
    {1085, 256, 256, 0x27, "LOT LOT (c)IREM 1985",
     {{{"lot-a-3h", 0xE000}}}},
    {1086, 230, 256, 0x10, "SPELUNKER II ２３の鍵 (c)IREM 1986",
     {{{"sp2-a.3d", 0x8000}, {"sp2-a.3f", 0xC000}}}},
    {1087, 256, 256, 0x20, "スパルタンＸ (KUNG FU MASTER) (c)IREM 1984",
     {{{"a-3e-.bin", 0xA000}, {"a-3f-.bin", 0xC000}, {"a-3h-.bin", 0xE000}}}},
    {1088, 205, 256, 0x01, "BATTLE ROAD (c)IREM 1984",
     {{{"br-a-3e", 0xA000}, {"br-a-3f", 0xC000}, {"br-a-3h", 0xE000}}}},
    {1089, 230, 256, 0x10, "SPELUNKER (c)IREM",
     {{{"spra.3d", 0x8000}, {"spra.3f", 0xC000}}}},
    {1090, 205, 256, 0x18, "MOON PATROL (c)IREM 1982",
     {{{"mp-snd.1a", 0xF000}}}},
    {1091, 205, 256, 0x1A, "ZIPPY RACE (TRAVERSE USA) (c)IREM 1983",
     {{{"mr10.1a", 0xF000}}}},
    {1092, 256, 256, 0x15, "10YARD FIGHT (c)IREM 1983",
     {{{"yf-s-3b", 0x8000}, {"yf-s-1b", 0xA000}, {"yf-s-3a", 0xC000}, {"yf-s-1a", 0xE000}}}},
    {1093, 256, 256, 0x18, "TOROPICAL ANGEL (c)IREM 1983",
     {{{"ta-s-1a", 0xE000}}}},
};
// clang-format on

} // namespace

// The M6803 works two AY-3-8910 through its own ports: port 1 is their data bus and port 2 their control lines. The
// first MSM5205's sample clock raises the NMI, from which the program feeds both of them.
class CBoardM62 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // These are CPU addresses, so their order matters. In the two direction registers a set bit
    // makes its line an output.
    enum Register { P1DDR, P2DDR, P1DATA, P2DATA, kLastRegister = 0x1F };
    enum Port2Line { P2_STROBE = 0x01, P2_ADDRESS = 0x04, P2_PSG0 = 0x08, P2_PSG1 = 0x10 };

    // Only the lines that are outputs take what is written, and only the others what comes from outside.
    struct IoPort {
        // With direction 0x0F and output 0xA0, writing 0x35 gives 0xA5: the upper four lines are
        // inputs and keep their old bits.
        void Write(int value) { output = (output & ~direction) | (value & direction); }
        // With direction 0xF0, output 0xA5 and input 0x3C, the program reads 0xAC.
        int Read(int input) const { return (output & direction) | (input & ~direction); }

        int direction = 0;
        int output = 0;
    };

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // The handled pages must take in the registers at 0x00 to 0x1F and the MSM5205 addresses,
        // for Read and Write to see them.
        SetUpCpu(m_pHost->AddCpuM6803(2'000'000), 0x10000, {Handled(0x00, 0x3F), Rom(0x40, 0xFF)});
        // The table holds an array, which cannot become an initializer list, so the files go in
        // one by one. The first failure still ends the loading.
        if (!std::ranges::all_of(title->roms, [this](const RomFile& file) { return LoadRoms({file}); }))
            return false;
        m_pPsg = AddAY8910({.count = 2, .clock = 894'886, .volume = title->psgVolume});
        m_pMsm = Connect(m_pHost->AddMSM5205Vck(2, 492'187), {.volume = title->msmVolume, .lowPassHz = 4'000});
        for (MSM5205Chip& msm : m_pMsm)
            MSM5205_SetPrescaler(msm, 0);
        // ChipEvent does not ask which chip ticked, so a callback on the second chip too would
        // raise extra NMIs.
        MSM5205_EnableVckCallback(m_pMsm[0], true);
        m_pHost->SetTiming(1, 10);
        Describe({.title = title->text,
                  .cpus = "M6803",
                  .chips = "AY3-8910x2 MSM5205",
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = 0x7F});
        return true;
    }

    void WriteCommand(int code) override {
        // Seven bits are kept, in line with highestCommand: 0x9F would arrive as 0x1F. The latch
        // is set before the IRQ, so that the handler finds the new code.
        m_nLatch = code & 0x7F;
        Interrupt(IRQKIND_IRQ);
    }

    int Read(int address) override {
        switch (address) {
        case P1DDR: return m_port1.direction;
        case P2DDR: return m_port2.direction;
        // Lines that are still outputs read back the program's own last value, so it has to turn
        // the port round before it reads a PSG.
        case P1DATA: return m_port1.Read(ReadPsgBus());
        case P2DATA ... kLastRegister: return 0;
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case P1DDR: m_port1.direction = value; return;
        case P2DDR: m_port2.direction = value; return;
        case P1DATA: return m_port1.Write(value);
        case P2DATA: return WritePort2(value);
        case P2DATA + 1 ... kLastRegister: return; // the CPU's other ports, timer and serial line, which nothing uses
        case 0x0801: return MSM5205_WriteData(m_pMsm[0], value);
        case 0x0802: return MSM5205_WriteData(m_pMsm[1], value);
        }
        m_pMemory[address] = value;
    }

    // The first PSG wins if both select lines are up, as in 0x18. With neither up the result is
    // null, which callers treat as an idle bus.
    AY8910Chip* SelectedPsg(int lines) const {
        return lines & P2_PSG0 ? &m_pPsg[0] : lines & P2_PSG1 ? &m_pPsg[1] : nullptr;
    }

    int ReadPsgBus() {
        // A read needs no strobe; the select lines as they stand now are enough.
        AY8910Chip* psg = SelectedPsg(m_port2.output);
        return psg ? AY8910_ReadData(*psg) : 0;
    }

    // A PSG takes the bus when the strobe falls, as the other lines stood until then.
    void WritePort2(int value) {
        // With all lines as outputs, 0x0D followed by 0x0C selects a register on the first PSG,
        // and 0x09 followed by 0x08 writes data to it. The old value must be saved before the port
        // changes, or the falling edge could not be seen.
        const int before = m_port2.output;
        m_port2.Write(value);
        AY8910Chip* psg = SelectedPsg(before);
        if (!psg || !(before & ~m_port2.output & P2_STROBE))
            return;
        if (before & P2_ADDRESS)
            AY8910_SelectReg(*psg, m_port1.output);
        else
            AY8910_WriteData(*psg, m_port1.output);
    }

    // The first PSG has the command on its port A, and the reset lines of the MSM5205s on its port B.
    int ChipEvent(int chip, const Event& event) override {
        if (event.code == CHIP_EVENT_MSM5205_VCK)
            Interrupt(IRQKIND_NMI);
        if (event.code != CHIP_EVENT_AY_PORT || chip != 0)
            return 0;
        if (event.direction == PORT_WRITE && event.port == PORT_B) {
            // A set bit stops its chip: 0x02 lets the first one play and silences the second.
            MSM5205_SetPlay(m_pMsm[0], !Bit(event.value, 0));
            MSM5205_SetPlay(m_pMsm[1], !Bit(event.value, 1));
        }
        return event.port == PORT_A ? m_nLatch : 0;
    }

    Chips<AY8910Chip> m_pPsg;
    Chips<MSM5205Chip> m_pMsm;
    IoPort m_port1;
    IoPort m_port2;
    int m_nLatch = 0;
};

// The class is known only in this file, so its maker has to be instantiated here for other files
// to link to.
template BoardMaker MakeBoard<CBoardM62>;

} // namespace vorna
