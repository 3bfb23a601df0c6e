#pragma once

#include "boards/taito/comm_latch.h"

namespace vorna {

// A Z80, the latch at A000 and a YM2151 at 9000, whose two CT output lines select the program bank.
class CBoardLatchOpm : public CBoardCommLatch<CBoardFrame> {
public:
    using CBoardCommLatch::CBoardCommLatch;

protected:
    enum Banking {
        kCtIsBank,      // starts on bank 1
        kCtZeroIsBank1, // starts on bank 0
    };

    struct Hardware {
        int imageSize;
        std::array<const char*, 3> roms; // the program, then the samples; 64 KB apart
        Banking banking;
        int volume;
        InterruptKind latchInterrupt;
    };

    bool Build(const Hardware& hardware) {
        m_banking = hardware.banking;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), hardware.imageSize,
                 {FixedProgram(), BankedProgram(m_banking == kCtIsBank ? 1 : 0), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRomRun(hardware.roms, kProgramRom, 0x10000))
            return false;
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = hardware.volume});
        MapLatch(0xA000, hardware.latchInterrupt);
        QueueStartUp({kEnableSound});
        return true;
    }

    int Read(int address) override { return address == 0x9001 ? m_pOpm->ReadStatus() : CBoardCommLatch::Read(address); }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000 ... 0x9001: return WriteFm(*m_pOpm, address, value);
        default: return CBoardCommLatch::Write(address, value);
        }
    }

private:
    int ChipEvent(int chip, const Event& event) override {
        if (event.code == CHIP_EVENT_FM_PORT)
            SetBank(m_banking == kCtIsBank ? event.value : std::max(event.value, 1));
        return CBoardCommLatch::ChipEvent(chip, event);
    }

    Banking m_banking = kCtIsBank;
    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
