#include "boards/frame.h"

namespace vorna {

// A YM2151, whose status answers wherever there is no memory. The program polls its RAM for commands.
class CBoardDaisenpu final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x10000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xE0, 0xFF)});
        if (!LoadRoms({{"b87-07.rom", 0}}))
            return false;
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = 1024});
        Describe({.title = "大旋風 (c)TOAPLAN",
                  .comment = "STOP -> SELECT",
                  .cpus = "Z-80",
                  .chips = "YM2151",
                  .defaultCommand = 0x02,
                  .stopCode = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xC000] = code; }

    int Read(int) override { return m_pOpm->ReadStatus(); }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE001: return WriteFm(*m_pOpm, address, value);
        }
        m_pMemory[address] = value;
    }

    // A write to the CT lines interrupts as the timers do.
    int ChipEvent(int, const Event&) override {
        Interrupt(IRQKIND_IRQ);
        return 0;
    }

    Chips<CFmOPM> m_pOpm;
};

template BoardMaker MakeBoard<CBoardDaisenpu>;

} // namespace vorna
