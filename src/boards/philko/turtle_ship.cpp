#include "boards/frame.h"

namespace vorna {

// Two YM2203 in the memory space. The program polls the latch.
class CBoardTurtleShip final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)});
        if (!LoadRoms({{"turtship.004", 0}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 4'000'000, .volume = 256});
        for (CFmOPN& opn : m_pOpn)
            opn.SetSsgGain(-40);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "TURTLE SHIP (c)PHILKO 1988", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xD000] = code; }

    int Read(int address) override {
        switch (address) {
        case 0xF000 ... 0xF003: return ReadOpn(m_pOpn[Bit(address, 1)], address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xF000 ... 0xF003: return WriteFm(m_pOpn[Bit(address, 1)], address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardTurtleShip>;

} // namespace vorna
