/*
 * Runs a Z80 sound program with one YM3526, whose interrupt shares the IRQ line with the command
 * latch. Init places three program ROMs 16 KB apart and wires up the chip. WriteCommand then
 * latches each command and interrupts, and the program fetches it through Read.
 */
#include "boards/snk/snk_opl.h"

namespace vorna {

// One YM3526. The program clears the latch by reading another address.
class CBoardAso final : public CBoardSnkOpl {
public:
    using CBoardSnkOpl::CBoardSnkOpl;

private:
    static constexpr int kLatch = 0xD000;
    static constexpr int kLatchClear = 0xE000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x10000, {Rom(0x00, 0xBF), Ram(0xC0, 0xC7), Handled(0xC8, 0xFF)});
        if (!LoadRoms({{"up02_f4.rom", 0}, {"up02_f3.rom", 0x4000}, {"up02_f2.rom", 0x8000}}))
            return false;
        m_pOpl = AddOpl({.clock = kClock, .volume = 1150});
        m_pOpl->SetFrequencyRescale(true);
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->SetTiming(1, 10);
        QueueStartUp({kEnable});
        Describe({.title = "A.S.O. (ALPHA MISSION) (c)SNK",
                  .cpus = "Z-80",
                  .chips = "YM3526",
                  .defaultCommand = 0x45,
                  .stopCode = 0x0A});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(kLatch, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        // The read itself is the signal: it zeroes the latch at 0xD000 and returns 0. A write to
        // this address has no such effect and is just stored.
        case kLatchClear: m_pMemory[kLatch] = 0; return 0;
        case 0xF000: return m_pOpl->ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xF000 ... 0xF001: return WriteFm(*m_pOpl, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardAso>;

} // namespace vorna
