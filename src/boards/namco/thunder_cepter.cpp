#include "boards/frame.h"

namespace vorna {

// A 6502 without interrupts that polls two mailboxes, each a flag followed by the command. The second 6502, which plays
// the DAC, does not run.
class CBoardThunderCepter final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kLowMailbox = 0x3000;
    static constexpr int kHighMailbox = 0x3002; // for the commands from 0x100 on

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6502(2'000'000), 0x30000,
                 {Ram(0x00, 0x0F), Handled(0x20, 0x30), Rom(0x80, 0x8F), Rom(0xC0, 0xFF)});
        if (!LoadRoms({{"tc1-21.bin", 0x8000}, {"tc1-22.bin", 0x10000}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 2500});
        Describe({.title = "THUNDER CEPTER (c)namco 1986",
                  .cpus = "6502x2",
                  .chips = "YM2151 DAC",
                  .defaultCommand = 0x01,
                  .highestCommand = 0x1FF});
        return true;
    }

    void WriteCommand(int code) override {
        const int mailbox = code < 0x100 ? kLowMailbox : kHighMailbox;
        m_pMemory[mailbox] = 1;
        m_pMemory[mailbox + 1] = code;
    }

    int Read(int address) override { return address == 0x2001 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0x2000 ... 0x2001: return WriteFm(*m_pOpm, address, value);
        case kLowMailbox:
        case kHighMailbox: m_pMemory[address] = 0; return;
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
};

template BoardMaker MakeBoard<CBoardThunderCepter>;

} // namespace vorna
