/*
 * Runs a 054539 from a Z80 with no FM chip. Commands come by IRQ and the program's clock by NMI,
 * from an event timer that Init starts, so the two stay apart.
 */
#include "boards/frame.h"

namespace vorna {

// A 054539 with 60 KB of program and no banks.
class CBoardGiJoe final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        // The image is the 64 KB address space plus 0x400000 bytes of samples.
        SetUpCpu(m_pHost->AddCpuZ80(8'000'000), 0x410000, {Rom(0x00, 0xEF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms({{"069a01", 0}, {"069a04", kSampleRom}}))
            return false;
        m_pPcm = Connect(m_pHost->AddK054539(1, 48'000, SampleRomsOf({.rom = kSampleRom})),
                         {.volume = 2900, .lowPassHz = 16'000});
        AddEventTimer(200);
        Describe({.title = "G.I. JOE (c)KONAMI", .cpus = "Z-80", .chips = "054539", .defaultCommand = 0xD1});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xFC02, code, IRQKIND_IRQ); }

    int Read(int address) override {
        // The mask turns FA2F into register 0x22F. The latch at FC02 is above the range and reads
        // from memory.
        return InRange(address, 0xF800, 0xFA2F) ? K054539_Read(*m_pPcm, address & 0x3FF) : m_pMemory[address];
    }

    void Write(int address, int value) override {
        // A register write is stored as well, but Read asks the chip here, so the copy is not
        // seen.
        if (InRange(address, 0xF800, 0xFA2F))
            K054539_Write(*m_pPcm, address & 0x3FF, value);
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_NMI); }

    Chips<K054539Chip> m_pPcm;
};

template BoardMaker MakeBoard<CBoardGiJoe>;

} // namespace vorna
