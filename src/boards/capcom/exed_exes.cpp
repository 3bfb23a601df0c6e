/*
 * Runs a Z80 sound program that plays an AY-3-8910 and two SN76496. Init accepts a single board
 * number, loads the program and starts its interrupt timer; WriteCommand leaves the code in
 * m_nCommand, where the program finds it by reading 6000.
 */
#include "boards/frame.h"

namespace vorna {

// The program runs from an interrupt every 4.15 ms and polls for its command.
class CBoardExedExes final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kId = 170;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x10000, {Rom(0x00, 0x3F), Ram(0x40, 0x47), Handled(0x60, 0xFF)});
        if (!LoadRoms({{"11e_ee01.bin", 0}}))
            return false;
        // 415 ticks of 10 microseconds make the 4.15 ms.
        AddIrqTimer(415);
        m_pAy = AddAY8910({.clock = 1'500'000, .volume = 86});
        m_pSn = AddSN76496({.count = 2, .clock = 3'000'000, .volume = 86});
        Describe({.title = "EXED EXES (c)CAPCOM 1985",
                  .cpus = "Z-80",
                  .chips = "AY3-8910 SN76496x2",
                  .defaultCommand = 0x20,
                  .stopCode = 0x36});
        return true;
    }

    void WriteCommand(int code) override { m_nCommand = code; }

    // Reading does not clear the command, so the program sees the same code until the next one
    // comes.
    int Read(int address) override { return address == 0x6000 ? m_nCommand : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0x8000 ... 0x8001: return WriteAy(*m_pAy, address, value);
        // The lowest address bit picks the chip: 8002 is chip 0 and 8003 is chip 1.
        case 0x8002 ... 0x8003: return SN76496_Write(m_pSn[address & 1], value);
        }
        m_pMemory[address] = value;
    }

    Chips<AY8910Chip> m_pAy;
    Chips<SN76496Chip> m_pSn;
    // FF is what the program reads until the first command.
    u8 m_nCommand = 0xFF;
};

template BoardMaker MakeBoard<CBoardExedExes>;

} // namespace vorna
