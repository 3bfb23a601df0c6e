#pragma once

#include "boards/frame.h"
#include "cpu/h6280/h6280.h"

namespace vorna {

// Data East's boards from 1989 on. Addresses are the Hu6280's physical ones, of 21 bits.
class CBoardDataEastHu6280 : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kSampleRom = 0x200000;
    static constexpr int kStopCode = 1;

    struct Latch {
        int address = 0;
        InterruptKind interrupt = IRQKIND_NONE;
    };

    void SetUpHu6280(int clock, int imageSize, Latch latch) {
        SetUpCpu(m_pHost->AddCpuHu6280(clock), imageSize,
                 {Rom(0x0000, 0x00FF), Handled(0x0100, 0x1EFF), Ram(0x1F00, 0x1F1F), Handled(0x1FEC, 0x1FEC),
                  Handled(0x1FF4, 0x1FF4)},
                 AddressSpace::Wide);
        m_latch = latch;
    }

    void WriteCommand(int code) override {
        m_nSoundLatch = code;
        Interrupt(m_latch.interrupt);
    }

    int Read(int address) override {
        if (address == m_latch.address)
            return m_nSoundLatch;
        switch (address) {
        case kTimer ... kTimer + 1: return H6280_ReadTimer(address & 1);
        case kIrqController ... kIrqController + 1: return H6280_ReadIrqRegister(address & 1);
        default: return address < kEndOfRam ? m_pMemory[address] : 0;
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case kTimer ... kTimer + 1: return H6280_WriteTimer(address & 1, value);
        case kIrqController ... kIrqController + 1: return H6280_WriteIrqRegister(address & 1, value);
        }
        if (address < kEndOfRam)
            m_pMemory[address] = value;
    }

private:
    static constexpr int kEndOfRam = 0x1F2000;
    static constexpr int kTimer = 0x1FEC00;
    static constexpr int kIrqController = 0x1FF402;

    Latch m_latch;
    u8 m_nSoundLatch = 0;
};

} // namespace vorna
