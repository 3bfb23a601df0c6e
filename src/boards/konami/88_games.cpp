/*
 * Plays music on a YM2151 and speech samples on two uPD7759, all driven by one Z80. Write decodes
 * the sample latch and the control register, then passes the write on to the base class, where
 * Init has mapped the YM2151. The control register's choice stays in m_nSelected, so the program
 * has to select a chip before it sends a sample number.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// Two uPD7759 share a sample latch and a control register, which also selects between them.
class CBoard88Games final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    static constexpr const char* kSampleFiles[] = {"861a07.a", "861a07.b", "861a07.c", "861a07.d"};

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x50000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x90, 0xFF)});
        // The four files lie 0x10000 apart from 0x10000 up to 0x50000, two for each uPD7759.
        if (!LoadRoms({{"861d01.d9", 0}}) || !LoadRomRun(kSampleFiles, 0x10000, 0x10000))
            return false;
        MapOpm(0xC000, {.clock = 3'579'545, .volume = 6000});
        m_pUpd =
            AddUPD7759({.count = 2, .clock = 640'000, .rom = {0x10000, 0x30000}, .volume = 200, .lowPassHz = 8'000});
        m_pHost->SetTiming(2, 40);
        Describe({.title = "HYPER SPORTS SPECIAL ('88 GAMES) (US.Ver) (c)KONAMI 1988",
                  .cpus = "Z-80",
                  .chips = "YM2151 uPD7759x2",
                  .defaultCommand = 0x40});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000: UPD7759_SetSampleNumber(m_pUpd[m_nSelected], value); break;
        case 0xE000:
            // The selection changes first, so bits 0 and 1 of the same byte act on the newly
            // chosen chip. A write of 0x06 picks chip 1 and sets both its pins to 1, as bit 0 is
            // inverted.
            m_nSelected = Bit(value, 2);
            UPD7759_SetStartPin(m_pUpd[m_nSelected], !Bit(value, 0));
            UPD7759_SetResetPin(m_pUpd[m_nSelected], Bit(value, 1));
            break;
        }
        CBoardMappedOpm::Write(address, value);
    }

    Chips<UPD7759Chip> m_pUpd;
    int m_nSelected = 0;
};

template BoardMaker MakeBoard<CBoard88Games>;

} // namespace vorna
