/*
 * Runs two programs on a 6809 with a YM2151 and an MSM5205 that is fed by the CPU. Commands are
 * announced by FIRQ, the YM2151 interrupts by IRQ and the MSM5205's clock by NMI, so the three
 * sources have a line each. One control address picks the voice bank and starts or stops the
 * MSM5205, and another takes the sample bytes for it.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    std::array<const char*, 2> voiceRoms;
    int msmVolume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1290, "sound.rom", {"voice1.rom", "voice2.rom"}, 368, "PLAYBOY (c)DATA EAST 1988"},
    {1291, "tm.snd",    {"tm.v2", "tm.v1"},           400, "TIME MACHINE (c)DATA EAST 1988"},
};
// clang-format on

} // namespace

// The pinball machines' board. While the MSM5205 runs, each tick of its clock raises an NMI, on which the 6809 hands it
// the next byte from a window onto the voice ROMs.
class CBoardTimeMachine final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kVoiceRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuM6809(1'500'000), 0x30000,
                 {Ram(0x00, 0x0F), Handled(0x10, 0x3F), Banked(0x40, 0x7F, {.data = kVoiceRom, .size = 0x4000}),
                  Rom(0x80, 0xFF)});
        // The voice ROMs land at 0x10000 and 0x20000 in the order of the table, which therefore
        // decides the banks they answer to.
        if (!LoadRoms({{title->programRom, 0x8000}}) || !LoadRomRun(title->voiceRoms, kVoiceRom, 0x10000))
            return false;
        m_pHost->SetTiming(1, 50);
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 2048});
        WireFmIrq(IRQKIND_IRQ);
        m_pMsm = Connect(m_pHost->AddMSM5205Vck(1, 400'000), {.volume = title->msmVolume, .lowPassHz = 4'000});
        MSM5205_SetPrescaler(*m_pMsm, 0);
        Describe({.title = title->text,
                  .cpus = "6809",
                  .chips = "YM2151 MSM5205",
                  .defaultCommand = 0x04,
                  .highestCommand = 0x7F});
        return true;
    }

    // The program finds the code by reading 0x2400, which Read treats as plain memory.
    void WriteCommand(int code) override { LatchAndInterrupt(0x2400, code, IRQKIND_FIRQ); }

    int Read(int address) override { return address == 0x2001 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0x2000 ... 0x2001: return WriteFm(*m_pOpm, address, value);
        case 0x2800: return WriteVoiceControl(value);
        case 0x3000: return WriteVoiceData(value);
        case 0x3800: return;
        }
        // What is not decoded above is kept, so that a later read gets back the last value
        // written.
        m_pMemory[address] = value;
    }

    void WriteVoiceControl(int value) {
        const bool reset = Bit(value, 7);
        // Three bits reach eight banks of 0x4000 bytes, just the two ROM areas. Bank 5 starts at
        // 0x10000 + 5 * 0x4000 = 0x24000, which is 0x4000 into the second ROM. The bank is set
        // even when bit 7 stops the chip, as with 0x85.
        SetBank(value & 7);
        MSM5205_SetPlay(*m_pMsm, !reset);
        // With the callback off, no NMI asks for data while the chip is held in reset.
        MSM5205_EnableVckCallback(*m_pMsm, !reset);
    }

    void WriteVoiceData(int value) {
        // One byte holds two 4-bit samples, the high one first: 0xA3 gives 0xA, then 0x3.
        MSM5205_WriteData(*m_pMsm, Bits(value, 4, 4));
        MSM5205_WriteData(*m_pMsm, Bits(value, 0, 4));
    }

    int ChipEvent(int chip, const Event& event) override {
        if (event.code == CHIP_EVENT_MSM5205_VCK)
            Interrupt(IRQKIND_NMI);
        // Events must still reach the frame, which raises the YM2151's interrupt.
        return CBoardFrame::ChipEvent(chip, event);
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM5205Chip> m_pMsm;
};

template BoardMaker MakeBoard<CBoardTimeMachine>;

} // namespace vorna
