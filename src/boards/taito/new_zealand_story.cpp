#include "boards/taito/taito.h"

namespace vorna {

namespace {

// The first bytes that the MCU sends. All later ones are 0.
constexpr u8 kGreeting55[] = {0x55, 0xAA, 0x5A};
constexpr u8 kGreeting5A[] = {0x5A, 0xA5, 0x55};

struct Title {
    int id;
    const char* programRom;
    std::span<const u8> greeting;
    int mailbox;
    int volume;
    int defaultCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {372, "insector.u38", kGreeting5A, 0xEC70, 2000, 0x05, 0x02,
     "INSECTOR X (c)TAITO 1989"},
    {480, "b19-11.bin",   kGreeting5A, 0xE045, 2048, 0x05, 0x00,
     "Dr.トッペル探険隊(Dr.TOPPEL TANKENTAI) (c)KANEKO / TAITO 1987"},
    {481, "plump.dat",    {},          0xEF10, 1600, 0x05, 0x00,
     "PLUMP POP (c)TAITO 1987"},
    {482, "nzsb5311.bin", {},          0xEF10, 3100, 0x05, 0x00,
     "THE NEW ZEALAND STORY (c)TAITO 1988"},
    {483, "a2-13.rom",    kGreeting55, 0xE733, 2048, 0x17, 0x02,
     "ARKANOID2 Revenge of Doh (c)TAITO 1987"},
    {484, "b06-06.bin",   kGreeting5A, 0xEF10, 1600, 0x05, 0x00,
     "EXTERMINATION (c)TAITO 1987-1988"},
};
// clang-format on

} // namespace

// The game's second Z80 plays the sound. It runs from a 60 Hz interrupt, finds its commands in shared RAM and expects
// an MCU at C000.
class CBoardNewZealandStory final : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(6'000'000), 0x20000,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0x9F, {.data = kProgramRom + 0x8000, .size = 0x2000}),
                  Handled(0xA0, 0xCF), Ram(0xD0, 0xFF)});
        if (!LoadRoms({{title->programRom, kProgramRom}}))
            return false;
        Patch();
        m_nMailbox = title->mailbox;
        m_greeting = title->greeting;
        AddIrqTimer(1660);
        MapOpn({0xB000}, {.clock = 3'000'000, .volume = title->volume, .ssgGain = -80});
        WireFmIrq(IRQKIND_IRQ);
        QueueStartUp({kEnableSound});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2203",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    // Lets the programs get along without the rest of the machine.
    void Patch() {
        constexpr u8 kNop = 0x00, kJr = 0x18, kRet = 0xC9;
        switch (m_nBoardId) {
        case 372: // INSECTOR X
            m_pMemory[kProgramRom + 0x01FB] = m_pMemory[kProgramRom + 0x0208] = kRet;
            m_pMemory[0xC002] = 0xFF;
            break;
        case 482: // THE NEW ZEALAND STORY
            std::ranges::fill(m_pMemory.Slice(kProgramRom + 0x00E9, 3), kNop);
            [[fallthrough]];
        case 481: // PLUMP POP
        case 484: // EXTERMINATION
            m_pMemory[0xEF11] = 1;
            break;
        case 483: // ARKANOID2
            m_pMemory[kProgramRom + 0x0A9A] = kJr;
            break;
        }
    }

    void WriteCommand(int code) override { m_pMemory[m_nMailbox] = code; }

    int Read(int address) override {
        switch (address) {
        case 0xC000: return ReadMcu();
        case 0xC001: return 1; // the MCU is ready
        default: return CBoardMappedOpn::Read(address);
        }
    }

    void Write(int address, int value) override {
        if (address == 0xA000)
            SetBank(value & 3);
        CBoardMappedOpn::Write(address, value);
    }

    int ReadMcu() {
        if (m_greeting.empty())
            return 0;
        const int byte = m_greeting.front();
        m_greeting = m_greeting.subspan(1);
        return byte;
    }

    int m_nMailbox = 0;
    std::span<const u8> m_greeting; // what is left of it
};

template BoardMaker MakeBoard<CBoardNewZealandStory>;

} // namespace vorna
