/*
 * Plays one game on a Z80 with a YM2203. WriteCommand pushes codes into the host's FIFO, and the
 * program takes them out by reading 9FFF.
 */
#include "boards/taito/taito.h"

namespace vorna {

// The program runs from a 60 Hz interrupt and polls for commands, which wait in a FIFO.
class CBoardKikiKaikai final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        // Page 9F is cut out of the RAM around it so that a read of 9FFF reaches Read.
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x20000,
                 {Rom(0x00, 0x7F), Ram(0x98, 0x9E), Handled(0x9F, 0x9F), Ram(0xA0, 0xBF), Handled(0xC0, 0xC0)});
        if (!LoadRoms({{"F6.ROM", 0}}))
            return false;
        AddIrqTimer(1670);
        m_pHost->ResetCommandFifo(0xFF);
        MapOpn({0xC000}, {.clock = 3'000'000, .volume = 3000, .ssgGain = -80});
        QueueStartUp({kEnableSound});
        Describe({.title = "奇々怪界(KIKIKAIKAI) (c)TAITO", .cpus = "Z-80", .chips = "YM2203", .defaultCommand = 0x05});
        return true;
    }

    void WriteCommand(int code) override { m_pHost->PushCommandFifo(code); }

    // Reading 9FFF removes a command, so it must happen once for each read by the program.
    int Read(int address) override {
        return address == 0x9FFF ? m_pHost->PopCommandFifo() : CBoardMappedOpn::Read(address);
    }
};

template BoardMaker MakeBoard<CBoardKikiKaikai>;

} // namespace vorna
