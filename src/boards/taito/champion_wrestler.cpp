/*
 * Plays one game on a Z80 with a banked program and a YM2203, using CBoardPortBankedOpn for
 * everything but one read address.
 */
#include "boards/taito/latch_opn.h"

namespace vorna {

// The SSG's registers cannot be read, and the MSM5205 is not played.
class CBoardChampionWrestler final : public CBoardPortBankedOpn {
public:
    using CBoardPortBankedOpn::CBoardPortBankedOpn;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x40000,
                 {FixedProgram(), BankedProgram(1), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"c01-08.rom", kProgramRom}, {"c01-05.rom", kSampleRom}}))
            return false;
        AddOpnAndLatch({.volume = 1200});
        Describe(
            {.title = "CHAMPION WRESTLER (c)TAITO", .cpus = "Z-80", .chips = "YM2203 MSM5205", .defaultCommand = 0x07});
        return true;
    }

    // A read of 9001 is answered from plain memory before the base class sees it, so the program
    // does not get the SSG register it selected. Other reads are passed on.
    int Read(int address) override {
        return address == 0x9001 ? m_pMemory[address] : CBoardPortBankedOpn::Read(address);
    }
};

template BoardMaker MakeBoard<CBoardChampionWrestler>;

} // namespace vorna
