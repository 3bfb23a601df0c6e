/*
 * Sets up a 6809 board with two FM chips and one program ROM. The base class supplies the CPU, the
 * interrupt wiring and the delivery of commands, while this class adds the chips and decodes their
 * registers in Write.
 */
#include "boards/technos/m6809.h"

namespace vorna {

// Two YM2203, which cannot be read.
class CBoardXainDSleena final : public CBoardTechnos6809<CBoardFrame> {
public:
    using CBoardTechnos6809::CBoardTechnos6809;

private:
    bool Init() override {
        SetUp6809(0x10000, {Ram(0x00, 0x07), Handled(0x10, 0x3F), Rom(0x40, 0xFF)});
        if (!LoadRoms({{"3.rom", 0x8000}}))
            return false;
        m_pHost->SetTiming(1, 100);
        m_pOpn = AddOpn({.count = 2, .clock = 3'000'000, .volume = 1920, .ssgGain = -40});
        for (CFmOPN& opn : m_pOpn)
            opn.SetTimerSpeed(0.9523F, 0.9523F);
        Describe({.title = "XAIN'D SLEENA(SOLAR WARRIOR) (c)TECHNOS JAPAN 1986",
                  .cpus = "6809",
                  .chips = "YM2203x2",
                  .defaultCommand = 0x01,
                  .stopCode = 0xFF});
        return true;
    }

    void Write(int address, int value) override {
        switch (address) {
        // A YM2203 takes a register number at one address and its data at the next, so each chip
        // answers to a pair.
        case 0x2800 ... 0x2801: WriteFm(m_pOpn[0], address, value); break;
        case 0x3000 ... 0x3001: WriteFm(m_pOpn[1], address, value); break;
        }
        // Chip writes get here too, which leaves a copy of the last byte in memory.
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardXainDSleena>;

} // namespace vorna
