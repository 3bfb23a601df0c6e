#include "boards/frame.h"

namespace vorna {

// Played on two YM2203, without samples.
class CBoardWorldCup90 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000, {Rom(0x00, 0xBF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms({{"IC54_05.BIN", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 4'000'000, .volume = 3072});
        for (CFmOPN& opn : m_pOpn)
            opn.SetSsgGain(-70);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "WORLDCUP 90 (c)TECMO",
                  .cpus = "Z-80",
                  .chips = "YM2203x2 MSM5205",
                  .defaultCommand = 0x12,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xFC10, code, IRQKIND_NMI); }

    int Read(int address) override {
        switch (address) {
        case 0xF800 ... 0xF803: return ReadOpn(m_pOpn[Bit(address, 1)], address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xF800 ... 0xF803: return WriteFm(m_pOpn[Bit(address, 1)], address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardWorldCup90>;

} // namespace vorna
