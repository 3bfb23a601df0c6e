/*
 * Runs a 6809 sound program that gets each command by NMI from a latch at 0x1800. Its chips and
 * its timer are decoded in Write, while other writes land in the memory image, where the timer
 * code later finds the count.
 */
#include "boards/frame.h"

namespace vorna {

// A Y8950 and a YM2149. The 6809 sets its own tempo with a timer chip, which is played as a one-shot.
class CBoardGingaNinkyoden final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kTimerControl = 0x0800;
    static constexpr int kTimerCount = 0x0802;
    static constexpr int kTicksPerCount = 29;

    bool Init() override {
        // The image holds the CPU's 64 KB and, from 0x10000 on, 2 MB for the Y8950's samples.
        SetUpCpu(m_pHost->AddCpuM6809(2'000'000), 0x210000, {Ram(0x00, 0x07), Handled(0x08, 0x28), Rom(0x40, 0xFF)});
        m_nTimer = m_pHost->AddOneShotTimer(0, 0);
        if (!LoadRoms({{"ginganin.05", 0}, {"ginganin.04", kSampleRom}, {"ginganin.03", 0x20000}}))
            return false;
        m_pOpl = m_pHost->AddY8950(1, 3'579'545, 1, m_pMemory.From(kSampleRom));
        // Set directly, because Connect would give the same volume to all the chip's streams.
        m_pOpl.Stream().volume = 768; // the FM stream alone
        m_pOpl->SetFrequencyRescale(true);
        m_pPsg = AddAY8910({.clock = 1'789'772, .volume = 256});
        Describe({.title = "銀河任侠伝(GINGA NINKYODEN) (c)JALECO",
                  .cpus = "6809",
                  .chips = "Y8950 YM2149",
                  .defaultCommand = 0xA1});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0x1800, code, IRQKIND_NMI); }

    void Stop() override {
        // Stopping takes two codes. They are queued because the latch holds just one, and the
        // second would otherwise replace the first before the program read it.
        m_pHost->QueueCommand(0xA0);
        m_pHost->QueueCommand(0x00);
    }

    int Read(int address) override { return address == 0x2000 ? m_pOpl->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case kTimerControl:
            // The count must be in place before this write: 100 at kTimerCount gives 2,900 ticks.
            // The timer fires once, so the program has to write here again for each further
            // period.
            if (Bit(value, 7))
                m_pHost->ArmOneShotTimer(m_nTimer, kTicksPerCount * m_pMemory[kTimerCount]);
            break;
        case 0x2000 ... 0x2001: return WriteFm(*m_pOpl, address, value);
        case 0x2800 ... 0x2801: return WriteAy(*m_pPsg, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
    Chips<AY8910Chip> m_pPsg;
    int m_nTimer = 0;
};

template BoardMaker MakeBoard<CBoardGingaNinkyoden>;

} // namespace vorna
