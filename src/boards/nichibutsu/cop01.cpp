/*
 * Runs the COP01 sound program on a Z80 that reaches its three AY-3-8910 through ports. A command
 * is stored and announced by an interrupt, and the program fetches it from port 6. The same read
 * tells it whether the event timer has fired since the last one.
 */
#include "boards/frame.h"

#include <utility>

namespace vorna {

// Three AY-3-8910. Port 6 has the command above a bit that a timer sets and a read clears.
class CBoardCop01 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7)});
        if (!LoadRoms({{"cop15.17b", 0}, {"cop16.18b", 0x4000}}))
            return false;
        m_pHost->SetTiming(4, 4);
        AddEventTimer(800);
        m_pPsg = AddAY8910({.count = 3, .clock = 1'500'000, .volume = 160});
        Describe({.title = "COP01 (c)NICHIBUTSU 1985",
                  .cpus = "Z-80",
                  .chips = "AY3-8910x3",
                  .defaultCommand = 0x0D,
                  .highestCommand = 0x7F,
                  .stopCode = 0x2F});
        return true;
    }

    void WriteCommand(int code) override {
        // Seven bits are kept, so that the shift in PortRead still fits a byte.
        m_nCommand = code & 0x7F;
        Interrupt(IRQKIND_IRQ);
    }

    void TimerEvent(int) override { m_bTick = true; }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x01:
        case 0x03:
        case 0x05: return AY8910_ReadData(m_pPsg[port / 2]);
        // Command 0D reads as 1B after a tick, and as 1A until the next one. Several ticks between
        // two reads count as one.
        case 0x06: return m_nCommand << 1 | std::exchange(m_bTick, false);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        // Halving the port gives the chip: 0 and 1 are the first, 4 and 5 the third.
        switch (port &= 0xFF) {
        case 0x00 ... 0x05: return WriteAy(m_pPsg[port / 2], port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<AY8910Chip> m_pPsg;
    int m_nCommand = 0;
    bool m_bTick = false;
};

template BoardMaker MakeBoard<CBoardCop01>;

} // namespace vorna
