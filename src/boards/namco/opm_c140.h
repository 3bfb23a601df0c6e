#pragma once

#include "boards/namco/banked_6809.h"

namespace vorna {

// System II and System 21 have a C140, and three mailboxes between which the high byte of a command chooses. The sound
// program switches on a timer's FIRQ; it can neither read the YM2151 nor be interrupted by it.
class CBoardOpmC140 : public CBoardBanked6809 {
public:
    using CBoardBanked6809::CBoardBanked6809;

protected:
    static constexpr const char* kCpus = "68B09";
    static constexpr const char* kChips = "YM2151 C140";

    void SetUp6809(int imageSize, const MemoryRegion& window, const MemoryRegion& sharedRam) {
        SetUpCpu(m_pHost->AddCpuM6809(kCpuClock), imageSize, {window, sharedRam, Ram(0x80, 0x9F), FixedProgram()});
        m_pMemory[0x703A] = kReady;
        AddEventTimer(820);
    }

    void AddSound(int opmVolume, int pcmVolume, int bankMode) {
        m_pOpm = AddOpm({.clock = kOpmClock, .volume = opmVolume});
        m_pPcm = Connect(m_pHost->AddC140(1, 8'000'000, m_pMemory.From(kVoiceRom), bankMode), {.volume = pcmVolume});
    }

    void WriteCommand(int code) override {
        switch (code & 0xFF00) {
        case 0x000: return Post(m_nMailbox + 0x100, code);
        case 0x100: return Post(m_nMailbox, code);
        case 0x200: return Post(m_nMailbox + 0x300, code);
        }
    }

    int Read(int address) override {
        switch (address) {
        case 0x5000 ... 0x51FF: return C140_ReadReg(*m_pPcm, address & 0x1FF);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x5000 ... 0x51FF: C140_WriteReg(*m_pPcm, address & 0x1FF, value); break;
        case 0xA000: m_bIrqEnable = true; break;
        }
        CBoardBanked6809::Write(address, value);
    }

    int m_nMailbox = 0; // the lowest

private:
    void TimerEvent(int) override {
        if (m_bIrqEnable)
            Interrupt(IRQKIND_FIRQ);
    }

    Chips<C140Chip> m_pPcm;
    bool m_bIrqEnable = false;
};

} // namespace vorna
