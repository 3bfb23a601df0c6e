/*
 * Runs a Z80 sound program with a 007232 and a uPD7759 for speech. One write to E000 sets both the
 * speech chip's pins and the NMI gate. TimerEvent and InterruptReturn share that gate and a flag
 * for a tick still owed, while commands come separately, by latch and IRQ.
 */
#include "boards/frame.h"

namespace vorna {

// A 007232 and a uPD7759, both banked. The program gates the timer's NMI, and a tick that finds the gate shut waits for
// a RETN with the gate open.
class CBoardMainEvent final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSpeechRom = 0x90000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x110000, {Rom(0x00, 0x7F), Ram(0x80, 0x83), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"799c01.f7", 0}, {"799b03.d4", 0x10000}, {"799b06.C22", kSpeechRom}}))
            return false;
        m_pPcm = AddK007232({.clock = 16'000, .rom = 0x10000, .layout = 0x10, .volume = 110, .lowPassHz = 12'000});
        m_pUpd = AddUPD7759({.clock = 640'000, .rom = kSpeechRom, .volume = 140, .lowPassHz = 12'000});
        AddEventTimer(197);
        Describe({.title = "MAIN EVENT(リングの王者) (c)Konami",
                  .cpus = "Z-80",
                  .chips = "007232 uPD7759",
                  .defaultCommand = 0xA3});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xB000 ... 0xB0FF: return K007232_ReadReg(*m_pPcm, address & 0xFF);
        case 0xD000: return UPD7759_IsIdle(*m_pUpd);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000: UPD7759_SetSampleNumber(*m_pUpd, value); break;
        case 0xB000 ... 0xB0FF: return K007232_WriteReg(*m_pPcm, address & 0xFF, value);
        case 0xE000:
            m_bNmiEnable = Bit(value, 2);
            // Reset goes first, so the chip meets the start pin's new level in its new reset
            // state.
            UPD7759_SetResetPin(*m_pUpd, Bit(value, 1));
            UPD7759_SetStartPin(*m_pUpd, Bit(value, 0));
            return;
        case 0xF000:
            K007232_SetBanks(*m_pPcm, value);
            // Bits 4 and 5 pick one of four speech banks of 128 KB: 0x20 gives 2, so 0x90000 +
            // 0x40000 = 0xD0000. Bank 3 ends at 0x110000, the size of the image.
            UPD7759_SetRom(*m_pUpd, m_pMemory.From(kSpeechRom + Bits(value, 4, 2) * 0x20000));
            return;
        }
        m_pMemory[address] = value;
    }

    void TimerEvent(int) override {
        // The owed tick is a flag and not a count, so several ticks behind a shut gate become one
        // NMI.
        if (m_bNmiEnable)
            Interrupt(IRQKIND_NMI);
        else
            m_bNmiPending = true;
    }

    void InterruptReturn(InterruptReturnKind kind) override {
        // Opening the gate does not send the owed NMI by itself; the next RETN does. Clearing the
        // flag keeps the RETN of that NMI from raising another.
        if (kind == RETURN_RETN && m_bNmiPending && m_bNmiEnable) {
            m_bNmiPending = false;
            Interrupt(IRQKIND_NMI);
        }
    }

    Chips<K007232Chip> m_pPcm;
    Chips<UPD7759Chip> m_pUpd;
    bool m_bNmiEnable = false;
    bool m_bNmiPending = false;
};

template BoardMaker MakeBoard<CBoardMainEvent>;

} // namespace vorna
