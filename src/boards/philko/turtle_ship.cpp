#include "boards/mapped_fm.h"

namespace vorna {

// Two YM2203 in the memory space. The program polls the latch.
class CBoardTurtleShip final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)});
        if (!LoadRoms({{"turtship.004", 0}}))
            return false;
        MapOpn({0xF000, 0xF002}, {.clock = 4'000'000, .volume = 256, .ssgGain = -40});
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = "TURTLE SHIP (c)PHILKO 1988", .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = 0x20});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xD000] = code; }

    // The chips' addresses keep what was written too, though a read finds the chip.
    void Write(int address, int value) override {
        m_pMemory[address] = value;
        CBoardMappedOpn::Write(address, value);
    }
};

template BoardMaker MakeBoard<CBoardTurtleShip>;

} // namespace vorna
