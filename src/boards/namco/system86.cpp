/*
 * Plays five Namco titles by running each one's program on an emulated microcontroller. Init finds
 * the title by board id, lays its ROMs out in one memory image, then makes the counter timer, the
 * YM2151 and the WSG. After that the program drives everything: Read and Write try the timer's
 * registers first, then the FM chip, and fall back to the image. WriteCommand only leaves a byte
 * in RAM, which the program finds on its next poll.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    // The first of two addresses. Writes go to both, and the status is read at the second, so
    // 0x2000 means status at 2001.
    int fmAddress;
    int volume;
    const char* text;
    const char* programRom;
    std::array<const char*, 4> voiceRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {1320, 0x2000, 1024, "ROLLING THUNDER (old) (c)namco 1986",
     "r4", {"rt1-21.f3", "rt1-22.h3"}},
    {1321, 0x2000, 1024, "ROLLING THUNDER (new) (c)namco 1986",
     "rt1-4.6b", {"rt1-21.f3", "rt1-22.h3"}},
    {1322, 0x3800, 1024, "WONDER MOMO (c)namco 1986",
     "wm1-3.12d", {"WM1-17.F3", "WM1-18.H3", "WM1-19.K3", "WM1-20.M3"}},
    {1323, 0x6000, 1024, "イシターの復活 (THE RETURN OF ISHTAR) (c)namco 1986",
     "ri1-4.6b", {}},
    {1326, 0x2800, 1500, "源平討魔伝 (GENPEI TOUMADEN) (c)namco 1986",
     "gt1-3.6b", {}},
};
// clang-format on

constexpr int kIshtar = 1323;

} // namespace

// A 6800-family microcontroller, paced by its own output compare, with a YM2151 and a stereo WSG whose waves are in
// RAM. It polls for commands. The PCM voices are not played.
class CBoardNamcoSystem86 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // The offset keeps the ROMs apart from what the program writes: address 8000 is read at
    // 0x18000.
    static constexpr int kRoms = 0x10000; // the image offset of address 0 as the ROMs see it
    static constexpr int kInternalRegisters = 0x28;
    static constexpr int kWaveRam = 0x1000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        const int cpu = m_pHost->AddCpuM6800Mcu(1'500'000);
        // Page 00 is handled for the timer's registers and 11 for the WSG. Pages 20 to 7F are
        // handled because the YM2151 moves with the title, from 2000 up to 6001.
        SetUpCpu(cpu, 0x60000,
                 {Handled(0x00, 0x00), Ram(0x01, 0x10), Handled(0x11, 0x11), Ram(0x12, 0x1F), Handled(0x20, 0x7F),
                  Region(0x80, 0xFF, REGION_ROM, REGION_BOARD, kRoms)});
        if (!LoadRoms({{title->programRom, kRoms + 0x4000}, {"rt1-mcu.bin", kRoms + 0xF000}}) ||
            !LoadRomRun(title->voiceRoms, 0x20000, 0x10000))
            return false;
        // This must follow the load, as it copies bytes that LoadRoms put into the image.
        if (m_nBoardId == kIshtar) // its YM2151 is at 6000, and that part of the ROM shows at 4000
            std::ranges::copy(m_pMemory.Slice(kRoms + 0x6000, 0x2000), m_pMemory.From(kRoms + 0x4000).begin());
        m_nFmAddress = title->fmAddress;
        m_nCounterTimer = m_pHost->AddCounterTimer(1'515'000, cpu);
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->volume});
        m_pWsg = Connect(m_pHost->AddStereoWSG(1, 12'000, m_pMemory.From(kWaveRam)), {.volume = title->volume});
        STEREOWSG_SetEnable(*m_pWsg, true);
        m_pHost->SetTiming(1, 100);
        Describe({.title = title->text,
                  .comment = "SYSTEM-86",
                  .cpus = "CUSTOM",
                  .chips = "YM2151 WSG PCM",
                  .defaultCommand = 0x01,
                  .highestCommand = 0xFE});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0x1380] = code; }

    int Read(int address) override {
        if (address < kInternalRegisters)
            return m_pHost->ReadCounterRegister(m_nCounterTimer, address);
        // This comes before the image, since a chip at 6000 lies where the ROM would otherwise
        // answer.
        if (address == m_nFmAddress + 1)
            return m_pOpm->ReadStatus();
        return m_pMemory[address >= 0x4000 ? kRoms + address : address];
    }

    void Write(int address, int value) override {
        if (address < kInternalRegisters)
            return m_pHost->WriteCounterRegister(m_nCounterTimer, address, value);
        if (InRange(address, m_nFmAddress, m_nFmAddress + 1))
            return WriteFm(*m_pOpm, address, value);
        // There is no return here, so the RAM keeps the byte as well and a later read finds it.
        // Address 1105 becomes register 05.
        if (InRange(address, 0x1100, 0x113F))
            STEREOWSG_Write(*m_pWsg, address & 0x3F, value);
        // No offset is added, so a write to 4000 lands at 0x4000 and the ROM byte at 0x14000
        // survives.
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<StereoWsgChip> m_pWsg;
    int m_nFmAddress = 0;
    int m_nCounterTimer = 0;
};

template BoardMaker MakeBoard<CBoardNamcoSystem86>;

} // namespace vorna
