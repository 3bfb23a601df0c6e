#pragma once

#include "boards/frame.h"

namespace vorna {

// Irem's Z80 boards: the program runs from RAM, beside a YM2151 and a DAC. At every tick of the DAC an NMI has it move
// a byte from the sample ROM, which it reaches through an address counter, to the DAC. Each source of IRQs puts a
// restart instruction of its own on the bus.
class CBoardIremOpmDac : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kSampleRom = 0x10000;

    void SetUpZ80();
    void AddSound(int fmVolume);

    void PortWrite(int port, int value) override;
    void SetSampleLatchLow(int value) { m_nSampleLatchLow = value; }

    bool m_bNmiEnable = true;
    int m_nSampleUnit = 32; // bytes for each count of the latch

private:
    static constexpr int kSampleSize = 0x40000;

    int PortRead(int port) override;
    int ChipEvent(int chip, const Event& event) override;

    int SampleByte() const { return m_pMemory[kSampleRom + m_nSamplePointer]; }
    void WriteDac(int value);

    Chips<CFmOPM> m_pOpm;
    Chips<DacChip> m_pDac;
    int m_nSampleLatchLow = 0;
    int m_nSamplePointer = 0;
};

} // namespace vorna
