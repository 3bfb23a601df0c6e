/*
 * Runs two games on one board, with two FM chips and a sample chip decoded in Read and Write. Init
 * picks the table row, loads the ROMs into one image and then adds the chips, with the samples
 * placed above the Z80's 64K. The FM timers interrupt by IRQ and commands by NMI, so either can be
 * served without asking which one came.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int defaultCommand;
    const char* comment;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {582, "gaiden.3",  "gaiden.4",  0x01, "$70-$fd invalid", "NINJA GAIDEN(忍者龍剣伝) (c)TECMO"},
    {591, "tkni3.bin", "tkni4.bin", 0x2D, "",                "TECMO KNIGHT(ワイルドファング) (c)TECMO"},
};
// clang-format on

} // namespace

// Two YM2203, whose status is read at their data registers, and an MSM6295.
class CBoardNinjaGaiden final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000, {Rom(0x00, 0xDF), Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pOpn = AddOpn({.count = 2, .clock = 4'000'000, .volume = 1024, .ssgGain = -85});
        WireFmIrq(IRQKIND_IRQ);
        m_pOki = AddMSM6295({.clock = 1'005'714, .rom = kSampleRom, .volume = 1024, .lowPassHz = 4'000});
        // A high SS pin divides the clock by 132, and 1,005,714 / 132 is about 7,619 samples a
        // second. A low pin would divide by 165 and play the samples slower and deeper.
        MSM6295_SetSSPin(*m_pOki, 1);
        Describe({.title = title->text,
                  .comment = title->comment,
                  .cpus = "Z-80",
                  .chips = "YM2203x2 MSM6295",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xFC20, code, IRQKIND_NMI); }

    int Read(int address) override {
        switch (address) {
        case 0xF800: return MSM6295_ReadStatus(*m_pOki);
        case 0xF811: return m_pOpn[0].ReadStatus();
        case 0xF821: return m_pOpn[1].ReadStatus();
        // F810 and F820 also end up here, since just the odd address of each FM pair gives a
        // status. The command latched at FC20 is read this way too.
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // Chip writes return at once, so memory at these addresses keeps its old contents.
        case 0xF800: return MSM6295_Write(*m_pOki, value);
        case 0xF810 ... 0xF811: return WriteFm(m_pOpn[0], address, value);
        case 0xF820 ... 0xF821: return WriteFm(m_pOpn[1], address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardNinjaGaiden>;

} // namespace vorna
