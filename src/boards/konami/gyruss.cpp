/*
 * Plays music on five PSGs from a Z80 and samples on a DAC from an I8039. A command interrupts the
 * Z80, which writes the PSGs through its ports. For a sample it puts a number in m_nI8039Latch and
 * interrupts the I8039, which reads the latch and sends levels to the DAC. A timer steps a counter
 * that the Z80 reads through the third PSG to keep time.
 */
#include "boards/frame.h"
#include "cpu/i8039/i8039.h"

namespace vorna {

// A Z80 with five AY-3-8910, four ports apart. It hands sample numbers to an I8039, which plays through a DAC.
class CBoardGyruss final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // These are the indexes the CPUs get from the order in which Init adds them, so SetUpZ80 has
    // to run before SetUpI8039.
    static constexpr int kZ80 = 0;
    static constexpr int kI8039 = 1;
    static constexpr int kPsgs = 5;
    // On the linear scale 128 is the middle, so the first three PSGs are centred and the last two
    // sit at opposite ends.
    static constexpr int kPans[kPsgs] = {128, 128, 128, 0, 255};

    // What the counter chain on the third PSG's port A runs through.
    static constexpr u8 kTimerSteps[] = {0, 1, 2, 3, 4, 9, 10, 11, 10, 13};

    // Offsets within a PSG's group of four ports; the fourth port has no use here.
    enum PsgPort { kSelect, kReadData, kWriteData };
    enum Port { kInterruptI8039 = 0x14, kLatchForI8039 = 0x18 };

    bool Init() override {
        if (!SetUpZ80() || !SetUpI8039())
            return false;
        m_pPsg = AddAY8910({.count = kPsgs, .clock = 1'789'772, .volume = {153, 153, 344, 195, 195}});
        for (int psg = 0; psg < kPsgs; ++psg) {
            m_pPsg.Stream(psg).panMode = PAN_LINEAR;
            m_pPsg.Stream(psg).pan = kPans[psg];
        }
        m_pDac = Connect(m_pHost->AddDAC(1, 1, 44'100), {.volume = 144, .lowPassHz = 18'000});
        AddEventTimer(28);
        m_pHost->SetTiming(1, 100);
        Describe(
            {.title = "GYRUSS (c)Konami", .cpus = "Z-80 i8039", .chips = "AY3-8910x5 DAC", .defaultCommand = 0x25});
        return true;
    }

    bool SetUpZ80() {
        SetUpCpu(m_pHost->AddCpuZ80(3'579'545), 0x10000, {Rom(0x00, 0x5F), Ram(0x60, 0x63), Ram(0x80, 0x80)});
        // The upper half of a Z80 port address carries a register, so it is cut off before
        // decoding.
        m_pHost->AddPortHandler(kZ80, {.read = [this](int port) { return ReadZ80Port(port & 0xFF); },
                                       .write = [this](int port, int value) { WriteZ80Port(port & 0xFF, value); }});
        return LoadRoms({{"gyrussk.1a", 0}, {"gyrussk.2a", 0x2000}});
    }

    // Every port of the I8039 reads the latch.
    bool SetUpI8039() {
        SetUpCpu(m_pHost->AddCpuI8039(500'000), 0x10000, {Rom(0x00, 0x0F)});
        m_pHost->AddPortHandler(kI8039,
                                {.read = [this](int) { return m_nI8039Latch; },
                                 .write = [this](int port, int value) { WriteI8039Port(port & 0x1FF, value); }});
        // The second argument picks the I8039's own image, so offset 0 does not touch the Z80's
        // program.
        return LoadRoms({{"gyrussk.3a", 0}}, kI8039);
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0x8000, code, IRQKIND_IRQ); }

    // There is no memory outside the regions.
    void Write(int, int) override {}

    // Port 9 is 9 / 4 = 2 and 9 % 4 = 1, the data read of the third PSG. The limit ends the PSGs
    // at 0x13, which leaves 0x14 and 0x18 for the I8039.
    static bool IsPsg(int port, PsgPort which) { return port / 4 < kPsgs && port % 4 == which; }

    int ReadZ80Port(int port) { return IsPsg(port, kReadData) ? AY8910_ReadData(m_pPsg[port / 4]) : m_pPorts[port]; }

    // The latch and the interrupt are separate writes. The interrupt ignores its value, so the
    // number has to be in the latch first or the I8039 reads the old one.
    void WriteZ80Port(int port, int value) {
        if (IsPsg(port, kSelect))
            AY8910_SelectReg(m_pPsg[port / 4], value);
        else if (IsPsg(port, kWriteData))
            AY8910_WriteData(m_pPsg[port / 4], value);
        else if (port == kInterruptI8039)
            m_pHost->RaiseInterrupt(kI8039, IRQKIND_EXTERNAL);
        else if (port == kLatchForI8039)
            m_nI8039Latch = value;
        else
            m_pPorts[port] = value;
    }

    void WriteI8039Port(int port, int value) {
        // Only port 1 leads to the DAC; writes to other ports are dropped.
        if (port == I8039_P1)
            DAC_WriteValue(*m_pDac, 0, value);
    }

    int ChipEvent(int chip, const Event& event) override {
        // Chips count from 0, so 2 is the third PSG. Other events get 0.
        const bool readsTimer =
            event.code == CHIP_EVENT_AY_PORT && chip == 2 && event.direction == PORT_READ && event.port == PORT_A;
        return readsTimer ? kTimerSteps[m_nTimerStep] : 0;
    }

    // The remainder takes the step from the last entry, 9, back to 0, so kTimerSteps can change
    // length without a change here.
    void TimerEvent(int) override { m_nTimerStep = (m_nTimerStep + 1) % std::ssize(kTimerSteps); }

    Chips<AY8910Chip> m_pPsg;
    Chips<DacChip> m_pDac;
    int m_nI8039Latch = 0;
    int m_nTimerStep = 0;
};

template BoardMaker MakeBoard<CBoardGyruss>;

} // namespace vorna
