/*
 * Sets up a Z80 board with two FM chips, whose registers are decoded in Read and Write. A command
 * is latched at F800 and raises IRQ. No FM interrupt is wired to compete with it, so the program
 * has to watch the chips' timers through their status.
 */
#include "boards/frame.h"

namespace vorna {

// Two YM2203, whose timers raise no interrupt. The MSM5205 is not played.
class CBoardEuroLeague final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0xBF), Handled(0xE0, 0xFF)});
        if (!LoadRoms({{"EUROLEAG.1", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 1'340'000, .volume = 1536, .ssgGain = -20});
        Describe({.title = "EURO LEAGUE (c)TECMO",
                  .cpus = "Z-80",
                  .chips = "YM2203x2 MSM5205",
                  .defaultCommand = 0x12,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xF800, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xE800 ... 0xE801: return ReadOpn(m_pOpn[0], address);
        case 0xEC00 ... 0xEC01: return ReadOpn(m_pOpn[1], address);
        // F800 ends up here, so the program fetches its command from plain memory.
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE800 ... 0xE801: WriteFm(m_pOpn[0], address, value); break;
        case 0xEC00 ... 0xEC01: WriteFm(m_pOpn[1], address, value); break;
        }
        // FM writes are copied to memory as well, but Read answers those addresses from the chips
        // and does not show the copy.
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardEuroLeague>;

} // namespace vorna
