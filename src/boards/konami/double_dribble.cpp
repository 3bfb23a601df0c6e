#include "boards/mapped_fm.h"

namespace vorna {

// A 6809 and a YM2203. The program polls two mailboxes, the second for the commands from 0x100. The VLM5030 speech chip
// is not played.
class CBoardDoubleDribble final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    enum Mailbox { kFirstCode, kFirstFlag, kSecondFlag, kSecondCode };

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6809(2'000'000), 0x30000,
                 {Handled(0x00, 0x00), Ram(0x01, 0x07), Handled(0x10, 0x7F), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"690b01.bin", 0x8000}, {"690a04.bin", 0x10000}}))
            return false;
        MapOpn({0x1000}, {.clock = 3'579'545, .volume = 768, .ssgGain = -70});
        m_pHost->SetTiming(2, 100);
        Describe({.title = "DOUBLE DRIBBLE (c)KONAMI 1986",
                  .cpus = "6809",
                  .chips = "YM2203 VLM5030",
                  .defaultCommand = 0x41,
                  .highestCommand = 0x1FF});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[code < 0x100 ? kFirstCode : kSecondCode] = code;
        m_pMemory[code < 0x100 ? kFirstFlag : kSecondFlag] = 1;
    }

    void Write(int address, int value) override {
        switch (address) {
        case kSecondFlag: m_pMemory[address] = value == 1 ? 0 : value; return; // the program cannot raise it
        case 0x3000: return;
        default: return CBoardMappedOpn::Write(address, value);
        }
    }

    // The SSG's input flips at each read, so that no wait for either level lasts.
    int ChipEvent(int, const Event& event) override {
        if (event.code != CHIP_EVENT_FM_PORT || event.direction != PORT_READ)
            return 0;
        m_bPortLevel = !m_bPortLevel;
        return m_bPortLevel;
    }

    bool m_bPortLevel = false;
};

template BoardMaker MakeBoard<CBoardDoubleDribble>;

} // namespace vorna
