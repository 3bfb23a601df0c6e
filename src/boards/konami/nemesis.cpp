/*
 * Plays one title from a table on a Z80 with two PSGs and a 005289, and does the main CPU's work
 * while the program starts. The state in m_boot goes one way: the first read of the first PSG's
 * port A shows that the BIOS runs, and the next frame tick calls FinishBoot, which copies the
 * game's program to RAM and shortens the start delay. Pitches are latched by one write and sent to
 * the 005289 by another, and its waveforms and levels arrive through ChipEvent.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* evenRom; // the main CPU's 16-bit data; none for the BIOS alone
    const char* oddRom;
    // Counts from kGameData, after the even and odd ROMs are interleaved: 0x20000 means 0x30000 in
    // the image.
    int programOffset; // of the sound program in that data
    int psgVolume;
    int waveLevel; // of which the 005289's stream gets seven tenths
    int defaultCommand;
    int highestCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {2, "e03.5l",     nullptr,       nullptr,       0,       512, 134, 0x01, 0x01, "BUBBLESYSTEM BIOS (c)KONAMI"},
    {3, "400-e03.5l", "412-a07.17l", "412-a05.12l", 0x20000, 400, 105, 0x80, 0xFF, "TWINBEE (c)KONAMI"},
    {4, "400-e03.5l", "456-a07.17l", "456-a05.12l", 0x14500, 400, 105, 0x40, 0xFF, "GRADIUS (c)KONAMI"},
    {5, "400-e03.5l", "561-a07.17l", "561-a05.12l", 0x28E00, 200, 96, 0x80, 0xFF, "RF-2 (c)KONAMI"},
    {6, "400-e03.5l", "578-a07.17l", "578-a05.12l", 0x21800, 200, 96, 0x40, 0xFF, "GALACTIC WARRIORS (c)KONAMI"},
};
// clang-format on

} // namespace

// The Bubble System: two AY-3-8910 and a 005289, whose pitches come from the address lines and whose waveforms and
// levels from the second PSG's ports. The ROM holds only a BIOS. Once that runs, the main CPU copies the game's sound
// program into RAM, and commands wait until then. The VLM5030 speech chip is not played.
class CBoardNemesis final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kGameData = 0x10000;
    static constexpr int kWaveProms = 0x50000;
    static constexpr int kSharedRam = 0x4000;
    // Fills 4000 to 7DFF of the shared RAM.
    static constexpr int kProgramSize = 0x3E00;

    enum Timer { kFrameTimer, kCounterTimer };
    enum class Boot { Waiting, BiosRuns, Done };

    bool Init() override {
        m_pTitle = FindTitle(kTitles);
        if (!m_pTitle)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(3'579'545), 0x50400,
                 {Rom(0x00, 0x3F), Ram(0x40, 0x9F), Handled(0xA0, 0xEF), Ram(0xF0, 0xFF)});
        if (!LoadRoms({{m_pTitle->programRom, 0},
                       {m_pTitle->evenRom, kGameData, ROMCOPY_TO_EVEN},
                       {m_pTitle->oddRom, kGameData, ROMCOPY_TO_ODD},
                       {"400-a01.fse", kWaveProms},
                       {"400-a02.fse", kWaveProms + 0x100}}))
            return false;
        m_pPsg = AddAY8910({.count = 2, .clock = 1'789'772, .volume = m_pTitle->psgVolume});
        // Multiplied before the division, since 7 / 10 alone would be 0 in integers: 134 gives 938
        // / 10 = 93.
        m_pWave = Connect(m_pHost->AddK005289(1, 7'159'090, m_pMemory.From(kWaveProms)),
                          {.volume = m_pTitle->waveLevel * 7 / 10});
        AddEventTimer(1660, kFrameTimer);
        AddEventTimer(114, kCounterTimer);
        m_pHost->SetTiming(1, 10);
        // FinishBoot replaces this long delay with 10 once the BIOS runs.
        m_pHost->SetStartDelay(10'000, false);
        Describe({.title = m_pTitle->text,
                  .cpus = "Z-80",
                  .chips = "AY3-8910x2 0005289 VLM5030",
                  .defaultCommand = m_pTitle->defaultCommand,
                  .highestCommand = m_pTitle->highestCommand});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE001, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xE086: return AY8910_ReadData(m_pPsg[0]);
        case 0xE205: return AY8910_ReadData(m_pPsg[1]);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // The pitch is in the address and the value is ignored: A123 gives 0xB000 - 0xA123 =
        // 0xEDD. It runs from 1 at AFFF to 0x1000 at A000, never 0, and the 005289 gets it at the
        // write to E003.
        case 0xA000 ... 0xAFFF: m_pitches[0] = 0xB000 - address; return;
        case 0xC000 ... 0xCFFF: m_pitches[1] = 0xD000 - address; return;
        case 0xE002: return;
        case 0xE003: return K005289_SetPitch(*m_pWave, 0, m_pitches[0]);
        case 0xE004: return K005289_SetPitch(*m_pWave, 1, m_pitches[1]);
        case 0xE005: return AY8910_SelectReg(m_pPsg[1], value);
        case 0xE006: return AY8910_SelectReg(m_pPsg[0], value);
        case 0xE106: return AY8910_WriteData(m_pPsg[0], value);
        case 0xE405: return AY8910_WriteData(m_pPsg[1], value);
        }
        m_pMemory[address] = value;
    }

    int ChipEvent(int chip, const Event& event) override {
        if (event.code != CHIP_EVENT_AY_PORT)
            return 0;
        if (chip == 0 && event.direction == PORT_READ && event.port == PORT_A) {
            // Only the first read moves the state on; later ones just fetch the counter and must
            // not start the copy again.
            if (m_boot == Boot::Waiting)
                m_boot = Boot::BiosRuns;
            return m_nCounter;
        }
        if (chip == 1 && event.direction == PORT_WRITE)
            K005289_SetControl(*m_pWave, event.port, event.value);
        return 0;
    }

    void TimerEvent(int id) override {
        if (id == kCounterTimer) {
            // Steps of 4 leave the low two bits at 0, and the byte wraps to 0 after 64 ticks.
            m_nCounter += 4;
            return;
        }
        Interrupt(IRQKIND_NMI);
        if (m_boot == Boot::BiosRuns)
            FinishBoot();
    }

    void FinishBoot() {
        m_boot = Boot::Done;
        // The BIOS title has no game data, so it gets neither copy nor flag, just the shorter
        // delay.
        if (m_pTitle->evenRom) {
            std::ranges::copy(m_pMemory.Slice(kGameData + m_pTitle->programOffset, kProgramSize),
                              m_pMemory.From(kSharedRam).begin());
            // Has to follow the copy, which writes this same byte.
            m_pMemory[kSharedRam] = 1; // tells the BIOS that it is there
        }
        m_pHost->SetStartDelay(10, false);
    }

    const Title* m_pTitle = nullptr;
    Chips<AY8910Chip> m_pPsg;
    Chips<K005289Chip> m_pWave;
    std::array<int, 2> m_pitches{};
    u8 m_nCounter = 0;
    Boot m_boot = Boot::Waiting;
};

template BoardMaker MakeBoard<CBoardNemesis>;

} // namespace vorna
