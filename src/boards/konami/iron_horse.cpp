/*
 * Runs a Z80 sound program whose one chip, a YM2203, sits on I/O ports, so the port handlers do
 * the decoding. A command goes to the latch at 8000 and raises an IRQ.
 */
#include "boards/frame.h"

namespace vorna {

// A YM2203 on ports 0 and 1.
class CBoardIronHorse final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x3F), Ram(0x40, 0x43)});
        if (!LoadRoms({{"10c_h01.bin", 0}}))
            return false;
        m_pOpn = AddOpn({.clock = 3'000'000, .volume = 1200, .ssgGain = -60});
        m_pOpn->SetTimerSpeed(0.9523F, 0.9523F);
        m_pHost->SetTiming(1, 50);
        Describe(
            {.title = "IRON HORSE(大列車強盗) (c)Konami", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x41});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0x8000, code, IRQKIND_IRQ); }

    int PortRead(int port) override {
        // A Z80 puts a register on the upper half of the port address, so just the low byte
        // counts: 0x1201 is port 1. The masked value also indexes m_pPorts below.
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return ReadOpn(*m_pOpn, port);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(*m_pOpn, port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardIronHorse>;

} // namespace vorna
