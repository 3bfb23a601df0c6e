/*
 * Runs a YM2151 and a 007232 from a Z80, leaving the address decoding to the base class and adding
 * only a memory copy of the 007232 registers.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

class CBoardAliens final : public CBoardCtBanked007232 {
public:
    using CBoardCtBanked007232::CBoardCtBanked007232;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"875b03.bin", 0}, {"875b04.bin", kSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 2300});
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x14, .volume = 200, .lowPassHz = 16'000});
        Describe({.title = "ALIENS (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232", .defaultCommand = 0x81});
        return true;
    }

    // A copy of what goes to the 007232 stays in memory.
    void Write(int address, int value) override {
        // The base class acts on the write first. The store then has the last word: after 0x20
        // goes to E005, m_pMemory[0xE005] holds 0x20.
        CBoardCtBanked007232::Write(address, value);
        if (InRange(address, 0xE000, 0xE00D))
            m_pMemory[address] = value;
    }
};

template BoardMaker MakeBoard<CBoardAliens>;

} // namespace vorna
