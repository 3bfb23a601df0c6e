/*
 * Runs a Z-80 with a YM2151 at C000 and C001. WriteCommand raises no interrupt and just queues the
 * code, which the program fetches by reading A000.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// The program runs from the YM2151's timer and polls for commands, which wait in a FIFO.
class CBoardThunderCross final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"873H01.F8", 0}}))
            return false;
        MapOpm(0xC000, {.clock = 3'580'000, .volume = 2560});
        WireFmIrq(IRQKIND_IRQ);
        m_pHost->ResetCommandFifo(0xFF);
        Describe({.title = "THUNDER CROSS (c)Konami", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x80});
        return true;
    }

    void WriteCommand(int code) override { m_pHost->PushCommandFifo(code); }

    int Read(int address) override {
        // A read takes the command out of the FIFO, so nothing else should read this address.
        return address == 0xA000 ? m_pHost->PopCommandFifo() : CBoardMappedOpm::Read(address);
    }

    void Write(int address, int value) override {
        // The base sends FM writes to the chip without storing them, so the next line adds the
        // copy.
        CBoardMappedOpm::Write(address, value);
        m_pMemory[address] = value;
    }
};

template BoardMaker MakeBoard<CBoardThunderCross>;

} // namespace vorna
