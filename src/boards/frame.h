#pragma once

// The parts that boards are built from. This is the one header that a board needs.

#include "boards/factory.h"
#include "host/board_host.h"
#include "sound/adpcm/msm5205.h"
#include "sound/adpcm/msm6295.h"
#include "sound/adpcm/upd7759.h"
#include "sound/fm/opm.h"
#include "sound/fm/opn.h"
#include "sound/fm/opn2c.h"
#include "sound/fm/opnb.h"
#include "sound/opl/opl.h"
#include "sound/pcm/c140.h"
#include "sound/pcm/dac.h"
#include "sound/pcm/k007232.h"
#include "sound/pcm/k053260.h"
#include "sound/pcm/k054539.h"
#include "sound/pcm/mulaw.h"
#include "sound/pcm/qsound.h"
#include "sound/pcm/rf5c68.h"
#include "sound/pcm/sega_pcm.h"
#include "sound/psg/ay8910.h"
#include "sound/psg/msm5232.h"
#include "sound/psg/sn76496.h"
#include "sound/psg/tone.h"
#include "sound/wavetable/k005289.h"
#include "sound/wavetable/scc.h"
#include "sound/wavetable/wsg.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vorna {

// ---- Regions. Each covers the pages `first` to `last`; `data` is the image offset that CPU address 0 stands for. ----

inline MemoryRegion Region(int first, int last, RegionKind read, RegionKind write, int data = 0) {
    return {.firstPage = first, .lastPage = last, .readKind = read, .writeKind = write, .data = data};
}

inline MemoryRegion Rom(int first, int last, int data = 0) {
    return Region(first, last, REGION_ROM, REGION_ROM, data);
}

inline MemoryRegion Ram(int first, int last, int data = 0) {
    return Region(first, last, REGION_RAM, REGION_RAM, data);
}

// Decoded by the board's Read and Write, as are the pages that no region covers.
inline MemoryRegion Handled(int first, int last) {
    return Region(first, last, REGION_BOARD, REGION_BOARD);
}

// ROM whose opcodes come from a decoded copy.
inline MemoryRegion SplitRom(int first, int last, int data, int opcodeData) {
    MemoryRegion region = Region(first, last, REGION_OPCODES, REGION_ROM, data);
    region.opcodeData = opcodeData;
    return region;
}

struct Banks {
    int data = 0; // the image offset of bank 0
    int size = 0; // a power of two
    int bank = 0; // the one to start on
};

// A window onto banked ROM.
MemoryRegion Banked(int first, int last, Banks banks);

// ---- ROM files and titles ----

struct RomFile {
    const char* name = nullptr; // none for a socket that a title leaves empty
    int offset = 0;
    RomCopyMode mode = ROMCOPY_PLAIN;
};

struct Description {
    const char* title = "";
    const char* comment = "";
    const char* cpus = "";
    const char* chips = "";
    int defaultCommand = 0;
    int highestCommand = 0xFF;
    int stopCode = 0;
};

// ---- Interrupts ----

// Restart instructions, which a board puts on the Z80's data bus with IRQKIND_DATA.
inline constexpr int kRst10 = 0xD7;
inline constexpr int kRst18 = 0xDF;
inline constexpr int kRst28 = 0xEF;
inline constexpr int kRst38 = 0xFF;

// ---- Chips ----

// What fills an empty ADPCM socket: the smallest step down, then the smallest up.
inline constexpr u8 kAdpcmSilence = 0x80;

// A value for all the chips of a slot, or a list with one for each.
class PerChip {
public:
    constexpr PerChip(int all) { m_values.fill(all); }
    constexpr PerChip(std::initializer_list<int> each) { std::ranges::copy(each, m_values.begin()); }
    constexpr int operator[](int chip) const { return m_values.at(chip); }

private:
    std::array<int, 6> m_values{};
};

// An adder takes the members that its chip has a use for.
struct ChipSetup {
    int count = 1;
    int clock = 0;
    int firstChip = 0;          // the number that an FM chip's events carry
    PerChip rom = 0;            // the image offset of the samples or waves
    PerChip layout = 0;         // how a 007232's level register is wired
    PerChip volume = kUnity;    // of all the chip's streams
    PerChip lowPassHz = 0;      // the same; 0 for no filter
    std::optional<int> ssgGain; // of a YM2203, in fifths of a decibel
};

struct OpnbSetup {
    int clock = 0;
    int adpcmA = 0; // image offsets
    int adpcmB = 0;
    int volume = kUnity; // of the FM streams; the ADPCM streams follow at twice that
    int ssgVolume = kUnity;
    int adpcmLowPassHz = 0; // 0 for no filter
};

// A board's handle on the chips of one slot. Used as a pointer, it is the first of them.
template <typename Chip>
class Chips {
public:
    Chips() = default;
    Chips(ChipGroup<Chip>& group) : m_pSlot(&group), m_chips(group.chips) {}

    explicit operator bool() const { return m_pSlot != nullptr; }
    Chip& operator*() const { return m_chips.front(); }
    Chip* operator->() const { return &m_chips.front(); }
    Chip& operator[](int chip) const { return m_chips[chip]; }
    auto begin() const { return m_chips.begin(); }
    auto end() const { return m_chips.end(); }

    MixerStream& Stream(int chip = 0, int kind = 0) const { return m_pSlot->Stream(chip, kind); }

private:
    ChipSlot* m_pSlot = nullptr;
    std::span<Chip> m_chips;
};

// Chips that decode the lowest address lines themselves. A0 picks the address or the data register, and A1 the
// register bank of the chips that have two.
inline void WriteFm(CFmInterface& fm, int address, int value) {
    Bit(address, 0) ? fm.WriteData(value) : fm.WriteAddress(value);
}

inline void WriteFmBanks(CFmInterface& fm, int address, int value) {
    if (Bit(address, 1))
        Bit(address, 0) ? fm.WriteDataHigh(value) : fm.WriteAddressHigh(value);
    else
        WriteFm(fm, address, value);
}

// The status, or with A0 set the selected SSG register.
inline int ReadOpn(CFmInterface& fm, int address) {
    return Bit(address, 0) ? fm.ReadData() : fm.ReadStatus();
}

// The same, but with A1 set the end flags of the ADPCM channels.
inline int ReadOpnb(CFmOPNB& fm, int address) {
    if (Bit(address, 1))
        return Bit(address, 0) ? 0 : fm.ReadAdpcmStatus();
    return ReadOpn(fm, address);
}

inline void WriteAy(AY8910Chip& psg, int address, int value) {
    Bit(address, 0) ? AY8910_WriteData(psg, value) : AY8910_SelectReg(psg, value);
}

// ---- The frame ----

// What all boards do. A board's Init sets up its CPUs, loads its ROMs, adds its chips and timers and describes itself.
// In its Write and PortWrite, a case that returns leaves the image as it was, and one that breaks also stores the
// value, for the sound program to read back.
class CBoardFrame : public CBoard {
public:
    using CBoard::CBoard;

    void Stop() override { WriteCommand(m_nStopCode); }

    // Wires the FM chips' interrupt output as WireFmIrq has said.
    int ChipEvent(int chip, const Event& event) override;

protected:
    // The row of a table whose `id` is this title's, or null.
    template <typename Title, std::size_t kCount>
    const Title* FindTitle(const Title (&titles)[kCount]) const {
        const Title* found = std::ranges::find(titles, m_nBoardId, &Title::id);
        return found == std::end(titles) ? nullptr : found;
    }

    // Gives a CPU its images and its regions. The images of CPU 0 become m_pMemory and m_pPorts.
    void SetUpCpu(int cpu, int imageSize, std::initializer_list<MemoryRegion> regions,
                  AddressSpace space = AddressSpace::Narrow);

    // Banked windows are numbered in the order in which they were set up.
    void SetBank(int bank, int window = 0) { m_pBankRegion[window]->bank = bank; }

    // Stops at the first file that fails.
    bool LoadRoms(std::initializer_list<RomFile> files, int cpu = 0);

    // Loads each file `step` bytes after the one before.
    bool LoadRomRun(std::span<const char* const> names, int offset, int step);

    // For the few boards that need a file's length, or can do without the file.
    bool LoadRom(const RomFile& file, u32& length) { return Load(file, 0, false, &length); }
    void LoadOptionalRom(const RomFile& file) { Load(file, 0, true); }

    // Chip slots, and with them the rows of the mixing and channel windows, come in the order of these calls.
    Chips<CFmOPM> AddOpm(const ChipSetup& setup);
    Chips<CFmOPN> AddOpn(const ChipSetup& setup);
    Chips<CFmOPNB> AddOpnb(const OpnbSetup& setup);
    Chips<CFmOPNB> AddOpnbB(const OpnbSetup& setup); // the YM2610B
    Chips<CFmOPL> AddOpl(const ChipSetup& setup);    // the YM3526
    Chips<CFmOPL> AddOpl2(const ChipSetup& setup);   // the YM3812
    Chips<AY8910Chip> AddAY8910(const ChipSetup& setup);
    Chips<SN76496Chip> AddSN76496(const ChipSetup& setup);
    Chips<MSM5205Chip> AddMSM5205(const ChipSetup& setup); // one that plays from memory
    Chips<MSM6295Chip> AddMSM6295(const ChipSetup& setup);
    Chips<UPD7759Chip> AddUPD7759(const ChipSetup& setup); // one that reads its own ROM
    Chips<K007232Chip> AddK007232(const ChipSetup& setup);

    // For the rarer chips: sets the volume and the filter of what one of the host's creators has made.
    template <typename Chip>
    Chips<Chip> Connect(ChipGroup<Chip>& group, const ChipSetup& setup) {
        SetLevels(group, setup);
        return group;
    }

    // Each chip's sample memory, for the creators that take a list.
    std::vector<SampleRom> SampleRomsOf(const ChipSetup& setup) const;

    // From now on an FM chip's timer raises this interrupt on CPU 0. On most boards it reaches nothing.
    void WireFmIrq(InterruptKind kind, int value = 0);

    // Periods are in ticks. The one raises IRQ on CPU 0, and the other calls the board's TimerEvent.
    void AddIrqTimer(int period) { m_pHost->AddPeriodicTimer(period, 0, 0); }
    void AddEventTimer(int period, int id = 0) { m_pHost->AddPeriodicTimer(period, id, kNoCpu); }

    // Codes that the game sends before any other. The title counts as starting up until they are through.
    void QueueStartUp(std::initializer_list<int> codes);

    void Describe(const Description& description);

    // These all mean CPU 0.
    void Interrupt(InterruptKind kind, int value = 0) { m_pHost->RaiseInterrupt(0, kind, value); }
    void LatchAndInterrupt(int address, int code, InterruptKind kind);
    void PortAndInterrupt(int port, int code, InterruptKind kind, int value = 0);

    int m_nStopCode = 0;

private:
    bool Load(const RomFile& file, int cpu, bool quiet, u32* length = nullptr);
    void SetLevels(ChipSlot& slot, const ChipSetup& setup);
    Chips<CFmOPNB> ConnectOpnb(ChipGroup<CFmOPNB>& group, const OpnbSetup& setup);

    std::vector<MemoryRegion*> m_pBankRegion;
    InterruptKind m_fmIrqKind = IRQKIND_NONE;
    int m_nFmIrqValue = 0;
};

template <typename Board>
std::unique_ptr<CBoard> MakeBoard(CBoardHost& host) {
    return std::make_unique<Board>(host);
}

} // namespace vorna
