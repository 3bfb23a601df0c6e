#include "boards/frame.h"

namespace vorna {

// A YM2203. The IRQ is a fast clock, so commands come by NMI.
class CBoardCombatSchool final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"combat.001", 0}}))
            return false;
        m_pOpn = AddOpn({.clock = 3'000'000, .volume = 768});
        m_pOpn->SetSsgGain(-60);
        m_pHost->AddPeriodicTimer(23, 0, 0);
        Describe({.title = "COMBAT SCHOOL (c)Konami", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x21});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_NMI); }

    int Read(int address) override {
        switch (address) {
        case 0x9000 ... 0x9001: return ReadOpn(*m_pOpn, address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000 ... 0x9001: return WriteFm(*m_pOpn, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardCombatSchool>;

} // namespace vorna
