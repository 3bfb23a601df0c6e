/*
 * Plays two games on a Z80 with a banked program, a YM2203 and an MSM6295. Init takes the ROM
 * names and the volumes from kTitles. While the program runs, Read and Write catch the MSM6295's
 * one address and pass the others to CBoardPortBankedOpn.
 */
#include "boards/taito/latch_opn.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int volume;
    int okiVolume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {415, "c38-15.bin", "c38-04.bin", 4400, 256, 0x08, "CAMEL TRY(USA) (c)TAITO"},
    {416, "c59-08.bin", "c59-01.bin", 1740, 533, 0x07, "HIT THE ICE (c)BALLY / TAITO"},
};
// clang-format on

} // namespace

// Adds an MSM6295 at B000.
class CBoardCamelTryUsa final : public CBoardPortBankedOpn {
public:
    using CBoardPortBankedOpn::CBoardPortBankedOpn;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Bank 1 at 4000 follows the fixed 16 KB at 0000, so the Z80 starts with the first 32 KB
        // of the program in one piece. Pages 90 to FF must be handled for B000 to reach Read and
        // Write.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x40000,
                 {FixedProgram(), BankedProgram(1), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{title->programRom, kProgramRom}, {title->sampleRom, kSampleRom}}))
            return false;
        AddOpnAndLatch({.volume = title->volume});
        m_pOki = AddMSM6295({.clock = 1'500'000, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 10'000});
        // With this pin low the chip divides its clock by 165 instead of 132, so 1,500,000 / 165
        // gives about 9,091 samples a second.
        MSM6295_SetSSPin(*m_pOki, 0);
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2203 MSM6295", .defaultCommand = title->defaultCommand});
        return true;
    }

    int Read(int address) override {
        return address == 0xB000 ? MSM6295_ReadStatus(*m_pOki) : CBoardPortBankedOpn::Read(address);
    }

    void Write(int address, int value) override {
        address == 0xB000 ? MSM6295_Write(*m_pOki, value) : CBoardPortBankedOpn::Write(address, value);
    }

    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardCamelTryUsa>;

} // namespace vorna
