/*
 * Runs a 6809 sound program that learns of commands by polling, so WriteCommand only fills a latch
 * and raises no interrupt. When the program reads a YM2203 port, ChipEvent answers with the latch
 * of that port. A periodic timer supplies the IRQ.
 */
#include "boards/frame.h"

namespace vorna {

// The 6809 polls two latches through the YM2203's ports. The commands from 100 on go to the second.
class CBoardCityConnection final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6809(720'000), 0x10000, {Ram(0x00, 0x0F), Handled(0x10, 0x7F), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"c1", 0x8000}}))
            return false;
        AddIrqTimer(1660);
        m_pPsg = AddAY8910({.clock = 1'240'000, .volume = 190});
        m_pOpn = AddOpn({.clock = 1'240'000, .volume = 410, .ssgGain = -40});
        Describe({.title = "CITY CONNECTION (c)JALECO 1985",
                  .cpus = "6809",
                  .chips = "AY3-8910 YM2203",
                  .defaultCommand = 0x10,
                  .highestCommand = 0x200,
                  .stopCode = 0xFF});
        return true;
    }

    // A latch holds eight bits, so 0x123 leaves 0x23 in the second one and 0x200 leaves 0x00. The
    // other latch keeps its value; the stop code 0xFF therefore reaches the first latch only.
    void WriteCommand(int code) override { m_latches[code > 0xFF ? PORT_B : PORT_A] = code; }

    int ChipEvent(int, const Event& event) override {
        // Writes to the ports and all other events get 0 and have no effect.
        return event.code == CHIP_EVENT_FM_PORT && event.direction == PORT_READ ? m_latches[event.port] : 0;
    }

    int Read(int address) override {
        switch (address) {
        case 0x4001: return AY8910_ReadData(*m_pPsg);
        case 0x6000 ... 0x6001: return ReadOpn(*m_pOpn, address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x4000 ... 0x4001: return WriteAy(*m_pPsg, address, value);
        case 0x6000 ... 0x6001: return WriteFm(*m_pOpn, address, value);
        }
        // Chip writes have returned by now, so they leave no trace in the image.
        m_pMemory[address] = value;
    }

    Chips<AY8910Chip> m_pPsg;
    Chips<CFmOPN> m_pOpn;
    std::array<u8, 2> m_latches{0x00, 0xFF};
};

template BoardMaker MakeBoard<CBoardCityConnection>;

} // namespace vorna
