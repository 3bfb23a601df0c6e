/*
 * Runs a Z-80 with a YM2151 at C000 and C001, whose accesses the mapped FM base decodes. Commands
 * go to the program through a latch at A000 together with an IRQ. Stopping needs no reset, as
 * command 0 is queued instead.
 */
#include "boards/mapped_fm.h"

namespace vorna {

class CBoardQuarth final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"quarth.g6", 0}}))
            return false;
        MapOpm(0xC000, {.clock = 3'580'000, .volume = 3840});
        Describe({.title = "QUARTH (c)Konami", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x86});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xA000, code, IRQKIND_IRQ); }

    void Stop() override { m_pHost->QueueCommand(0); }
};

template BoardMaker MakeBoard<CBoardQuarth>;

} // namespace vorna
