/*
 * Plays the sound of six games whose boards carry the same kinds of chip at different addresses.
 * Init copies the game's AddressMap into m_map, builds the memory layout from it, and adds the
 * timer, the chips and a computed waveform for the MSM5232. Read, Write and WriteCommand then
 * consult m_map on each call, so one class serves all the layouts.
 */
#include "boards/taito/taito.h"

namespace vorna {

namespace {

struct AddressMap {
    int ramPage; // the first of eight
    int latch;
    int psg;
    int psgCount;
    int msm;
    std::array<int, 2> levels; // the latches that set the MSM5232's volume
};

// clang-format off
constexpr AddressMap kOnePsg  = {0xC0, 0xD800, 0xC800, 1, 0xCA00, {0xCC00, 0xCE00}};
constexpr AddressMap kTwoPsgs = {0xC0, 0xD000, 0xC800, 2, 0xC900, {0xCA00, 0xCB00}};
// RAM sits at 4000 here, so the handled pages start at 48 and take in the chips at 8000 as well as
// the latch at C000.
constexpr AddressMap kIsaac   = {0x40, 0xC000, 0x8000, 2, 0x8010, {0x8020, 0x8030}};
// clang-format on

// What the MSM5232's tones sound like.
enum Wave { kSquare, kSawtooth };

struct Title {
    int id;
    AddressMap map;
    // The ROM ends just below the RAM or earlier: 3F is the page before Isaac's RAM at 40, and BF
    // the page before the RAM at C0.
    int lastRomPage;
    // Counted in steps of 10 microseconds: 830 is 8.3 ms, or about 120 interrupts a second, and
    // 1660 gives about 60.
    int timerPeriod;
    Wave wave;
    int psgVolume;
    int toneVolume;
    int noiseVolume;
    int defaultCommand;
    const char* text;
    std::array<const char*, 3> roms;
    // The distance between ROMs in the image. With 0x2000 the second ROM goes to 2000 and the
    // third to 4000.
    int romSize;
};

// clang-format off
constexpr Title kTitles[] = {
    {537, kOnePsg,  0x3F,  830, kSquare,   128, 512,  256, 0x23, "THE運動会 (THE ATHLETIC) (c)TAITO 1984",
     {"ic8.rom", "ic9.rom", "ic10.rom"}, 0x2000},
    {541, kIsaac,   0x3F, 1660, kSquare,   128, 345,  345, 0x1B, "METAL SOLDIER ISAAC II (c)TAITO 1985",
     {"a34_01.bin"}, 0x4000},
    {543, kOnePsg,  0x3F,  830, kSquare,   128, 547, 1400, 0x07, "FAIRY LAND STORY (c)TAITO 1985",
     {"flndstry.22", "flndstry.23"}, 0x2000},
    {544, kTwoPsgs, 0x3F,  830, kSawtooth, 100, 384,  560, 0x0A, "WYVERN F-0 (c)TAITO 1985",
     {"a39-16.bin"}, 0x4000},
    {545, kTwoPsgs, 0xBF,  830, kSawtooth, 128, 512,  512, 0x2F, "N.Y. CAPTOR (c)TAITO 1985",
     {"a50_15.bin", "a50_16.bin"}, 0x4000},
    {546, kOnePsg,  0xBF,  830, kSawtooth, 128, 512,  900, 0x0F, "BIG EVENT GOLF (c)TAITO 1986",
     {"a67.16", "a67.17", "a67.18"}, 0x4000},
};
// clang-format on

} // namespace

// One or two YM2149 and an MSM5232 organ chip. The program runs from a periodic IRQ.
class CBoardFairyLandStory final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // The waveform lies just past the 64 KB that the Z80 can address, so the program cannot
    // overwrite it. Its 1 << 16 bytes fill the image exactly to 0x20000.
    static constexpr int kWave = 0x10000;
    static constexpr int kWaveBits = 16;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        m_map = title->map;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x20000,
                 {Rom(0x00, title->lastRomPage), Ram(m_map.ramPage, m_map.ramPage + 7),
                  Handled(m_map.ramPage + 8, 0xDF), Rom(0xE0, 0xEF)});
        if (!LoadRomRun(title->roms, 0, title->romSize))
            return false;
        AddIrqTimer(title->timerPeriod);
        m_pHost->SetTiming(2, 10);
        m_pPsg = AddAY8910({.count = m_map.psgCount, .clock = 2'000'000, .volume = title->psgVolume});
        AddMsm5232(*title);
        QueueStartUp({kEnableSound});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = m_map.psgCount == 1 ? "YM2149 MSM5232RS" : "YM2149x2 MSM5232RS",
                  .defaultCommand = title->defaultCommand});
        return true;
    }

    void AddMsm5232(const Title& title) {
        constexpr int kLength = 1 << kWaveBits;
        constexpr int kNoiseStream = 2;
        // The sawtooth falls from 254 at the first entry through 127 at the middle to 0 at the
        // last. The square wave holds 0x11 for the first 32,768 entries and 0xEE for the rest.
        for (int i = 0; i < kLength; ++i)
            m_pMemory[kWave + i] = title.wave == kSawtooth ? 255 * (kLength - 1 - i) / kLength
                                   : i < kLength / 2       ? 0x11
                                                           : 0xEE;
        m_pMsm = Connect(m_pHost->AddMSM5232(1, 2'000'000, m_pMemory.From(kWave), kWaveBits),
                         {.volume = title.toneVolume, .lowPassHz = 16'000});
        // Noise has a stream of its own. Its volume is set after Connect, so that it replaces the
        // tone volume given there.
        m_pMsm.Stream(0, kNoiseStream).volume = title.noiseVolume;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(m_map.latch, code, IRQKIND_NMI); }

    // An odd PSG address reads the selected register, and bit 1 picks the chip: C801 is the first
    // and C803 the second. An even one returns the last value written, as does the command latch,
    // because both fall through to memory.
    int Read(int address) override {
        if (IsPsg(address) && Bit(address, 0))
            return AY8910_ReadData(m_pPsg[Bit(address, 1)]);
        return IsMsm(address) || IsLevel(address) ? 0 : m_pMemory[address];
    }

    // Every write is also stored in memory, whichever chip it goes to. Masking with 0xF yields the
    // MSM5232 register because each msm base is a multiple of 16.
    void Write(int address, int value) override {
        if (IsPsg(address))
            WriteAy(m_pPsg[Bit(address, 1)], address, value);
        else if (IsMsm(address))
            MSM5232_Write(*m_pMsm, address & 0xF, value);
        else if (IsLevel(address))
            MSM5232_SetOutputLevels(*m_pMsm, address == m_map.levels[1], value);
        m_pMemory[address] = value;
    }

    // Each chip takes two addresses, so one chip covers offsets 0 to 1 and two cover 0 to 3. With
    // a single chip bit 1 is therefore 0, and the index into m_pPsg stays at 0.
    bool IsPsg(int address) const { return InRange(address - m_map.psg, 0, 2 * m_map.psgCount - 1); }
    bool IsMsm(int address) const { return InRange(address - m_map.msm, 0, 0xF); }
    bool IsLevel(int address) const { return address == m_map.levels[0] || address == m_map.levels[1]; }

    AddressMap m_map{};
    Chips<AY8910Chip> m_pPsg;
    Chips<MSM5232Chip> m_pMsm;
};

template BoardMaker MakeBoard<CBoardFairyLandStory>;

} // namespace vorna
