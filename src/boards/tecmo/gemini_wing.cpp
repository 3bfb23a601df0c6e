/*
 * Runs two games on one board with FM music and samples that play without further help from the
 * CPU. The program writes a start page and an end page, which m_sample keeps, and then a level.
 * The level write also starts the sample, so both pages must be in place before it.
 */
#include "boards/tecmo/sample_range.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {580, "GW03-5H.ROM", "GW01-6A.ROM", 0x01, "GEMINI WING (c)TECMO"},
    {581, "SILKWORM.3",  "SILKWORM.1",  0x2E, "SILK WORM (c)TECMO"},
};
// clang-format on

} // namespace

// A YM3812 and an MSM5205. The sample's start is written at the address where the command is read.
class CBoardGeminiWing final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pOpl = AddOpl2({.clock = 4'000'000, .volume = 128});
        m_pOpl->SetFrequencyRescale(true);
        WireFmIrq(IRQKIND_IRQ);
        m_pMsm = AddMSM5205({.clock = 384'000, .volume = 290, .lowPassHz = 4'000});
        m_pHost->SetTiming(1, 10);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM3812 MSM5205",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xC000, code, IRQKIND_NMI); }

    int Read(int address) override { return address == 0xA000 ? m_pOpl->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0xA000 ... 0xA001: return WriteFm(*m_pOpl, address, value);
        // Returning here keeps the start page out of memory, so it cannot overwrite the command
        // latched at the same address.
        case 0xC000: return m_sample.SetStartPage(value);
        case 0xC400: return m_sample.SetEndPage(value);
        // Start page 02 and end page 03 give 0x0200 to 0x03FF, so 0x200 bytes play from 0x10200 in
        // the image. Equal pages play 256 bytes. If the end page is below the start page, the
        // level changes but no new sample starts.
        case 0xC800: MSM5205_SetVolume(*m_pMsm, value); return m_sample.Play(*m_pMsm, m_pMemory.From(kSampleRom));
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
    Chips<MSM5205Chip> m_pMsm;
    SampleRange m_sample;
};

template BoardMaker MakeBoard<CBoardGeminiWing>;

} // namespace vorna
