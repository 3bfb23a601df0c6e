#include "boards/konami/k053260_board.h"

namespace vorna {

// No FM chip. A write to FA00 brings an NMI a millisecond later. The IRQ is a clock as well, so the second byte of the
// mailbox flips to show that a command is new.
class CBoardGolfinGreats final : public CBoardK053260 {
public:
    using CBoardK053260::CBoardK053260;

private:
    bool Init() override {
        SetUpZ80(4'000'000, 0x210000);
        if (!LoadRoms({{"gx061f01.bin", 0}, {"gx061e04.bin", kSampleRom}}))
            return false;
        MapPcm(0xF800, {.clock = 15'700, .rom = kSampleRom, .volume = 700, .lowPassHz = 16'000});
        AddIrqTimer(1600);
        MapNmiRequest(0xFA00);
        m_pHost->SetTiming(1, 1);
        Describe({.title = "GOLFIN' GREATS (c)KONAMI", .cpus = "Z-80", .chips = "053260", .defaultCommand = 0xC0});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[m_nPcmBase + 1] ^= 0xFF;
        CBoardK053260::WriteCommand(code);
    }
};

template BoardMaker MakeBoard<CBoardGolfinGreats>;

} // namespace vorna
