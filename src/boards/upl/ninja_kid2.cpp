/*
 * Runs the Z80 sound programs of five titles on a pair of YM2203. Init maps memory, loads the
 * ROMs, rearranges them for a split program and hands the latch address and SSG gain to the base
 * class, which this class relies on for its commands and chip access.
 */
#include "boards/nmk/opn_pair.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom; // must be there, but is not played
    bool splitProgram;
    int ssgGain;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1800, "nk2_06.bin", "nk2_09.bin", true,  -60, 0x16, "忍者くん 阿修羅ノ章 (c)UPL 1987"},
    {1801, "mn1-j7.bin", nullptr,      false, -60, 0x17, "MUTANT NIGHT (c)UPL 1987"},
    {1802, "aa06.bin",   nullptr,      false, -60, 0x12, "ARK AREA (c)UPL 1988"},
    {1803, "omega_f.3",  nullptr,      false, -90, 0x12, "OMEGA FIGHTER (c)UPL 1989"},
    {1806, "robokid.k7", nullptr,      false, -90, 0x12, "ATOMIC ROBO-KID (c)UPL 1990"},
};
// clang-format on

} // namespace

// Only the first YM2203 interrupts. A split program has its opcodes in the lower half of the ROM and its data in the
// upper.
class CBoardNinjaKid2 final : public CBoardNmkOpnPair {
public:
    using CBoardNmkOpnPair::CBoardNmkOpnPair;

private:
    static constexpr int kDataView = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000,
                 {title->splitProgram ? SplitRom(0x00, 0xBF, kDataView, 0) : Rom(0x00, 0xBF), Ram(0xC0, 0xCF),
                  Handled(0xD0, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, 0x20000}}))
            return false;
        // The upper half of the ROM is copied to 10000 and again to 18000, so data reads find it
        // from address 0 as well as from 8000: a read of 0123 takes 10123, which is ROM byte 8123,
        // while an opcode fetch there takes 0123. This has to follow LoadRoms, and the second copy
        // ends just below the samples at 20000.
        if (title->splitProgram) {
            for (const int half : {kDataView, kDataView + 0x8000})
                std::ranges::copy(m_pMemory.Slice(0x8000, 0x8000), m_pMemory.From(half).begin());
        }
        // The latch lies in the handled pages from D0 up, so accesses to it come to the board and
        // not to plain memory.
        m_nLatchAddress = 0xE000;
        AddSound(768, title->ssgGain);
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = title->text, .cpus = "Z-80", .chips = "YM2203x2", .defaultCommand = title->defaultCommand});
        return true;
    }

    int ChipEvent(int chip, const Event& event) override { return chip == 0 ? CBoardFrame::ChipEvent(chip, event) : 0; }
};

template BoardMaker MakeBoard<CBoardNinjaKid2>;

} // namespace vorna
