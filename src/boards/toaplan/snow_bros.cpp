/*
 * Runs a Z80 sound program that drives one YM3526. Once Init has set up the board, WriteCommand
 * hands a code to the latch port and raises an NMI; the program then reads ports through PortRead,
 * and what it writes to the chip passes through PortWrite.
 */
#include "boards/frame.h"

namespace vorna {

// A YM3526 on ports 2 and 3.
class CBoardSnowBros final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kLatch = 0x04;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x87)});
        if (!LoadRoms({{"snowbros.4", 0}}))
            return false;
        m_pHost->SetTiming(1, 10);
        m_pOpl = AddOpl({.clock = 3'580'000, .volume = 256});
        WireFmIrq(IRQKIND_IRQ);
        // The latch reads FF, not a command number, until something else is stored there.
        m_pPorts[kLatch] = 0xFF;
        Describe({.title = "SNOW BROS. (c)TOAPLAN,NMK",
                  .comment = "stop->select",
                  .cpus = "Z-80",
                  .chips = "YM3526",
                  .defaultCommand = 0x21,
                  .stopCode = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(kLatch, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        // The Z80 puts 16 bits on the port bus, so the upper half is dropped before the compare
        // and the index.
        port &= 0xFF;
        return port == 0x02 ? m_pOpl->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x02 ... 0x03: return WriteFm(*m_pOpl, port, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardSnowBros>;

} // namespace vorna
