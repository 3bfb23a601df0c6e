/*
 * Gives the boards their common ground: mapped CPUs, loaded ROMs, connected sound chips, and
 * commands and interrupts passed on. A board's Init calls SetUpCpu first, because that allocates
 * the image into which the ROMs are loaded and from which the sample areas are taken. The chip
 * helpers then get chips from the host and connect them with their levels. Later a chip's event
 * comes back through ChipEvent, which raises the interrupt that WireFmIrq stored.
 */
#include "boards/frame.h"

#include <bit>

namespace vorna {

namespace {

constexpr int kPortImageSize = 0x10000;

} // namespace

MemoryRegion Banked(int first, int last, Banks banks) {
    MemoryRegion region = Region(first, last, REGION_BANKED, REGION_BANKED, banks.data);
    region.bank = banks.bank;
    region.bankBase = first * kPageSize;
    // The shift stands for a multiplication by the bank size, which must therefore be a power of
    // two. A size of 0x4000 gives 14, so bank 3 lies 3 << 14 = 0xC000 past the region's data.
    region.bankShift = std::countr_zero(static_cast<u32>(banks.size));
    return region;
}

void CBoardFrame::SetUpCpu(int cpu, int imageSize, std::initializer_list<MemoryRegion> regions, AddressSpace space) {
    m_pHost->AllocateMemory(cpu, imageSize, kPortImageSize);
    // Setting up a further CPU leaves the first one selected.
    if (cpu == 0)
        SelectCpu(cpu);
    for (const MemoryRegion& region : regions) {
        MemoryRegion& added =
            space == AddressSpace::Wide ? m_pHost->AddLargeRegion(cpu, region) : m_pHost->AddRegion(cpu, region);
        // This points to the region the host returned, not to the one in the list, which is gone
        // after the call. Banked regions are kept in the order they are listed.
        if (added.readKind == REGION_BANKED)
            m_pBankRegion.push_back(&added);
    }
    m_pHost->BuildMemoryBus(cpu);
}

// ---- ROM files ----

// The loader takes the third part of a path; the first two mean nothing.
bool CBoardFrame::Load(const RomFile& file, int cpu, bool quiet, u32* length) {
    // A missing name counts as loaded, so a title's table can leave a ROM out without failing the
    // set-up.
    return !file.name ||
           m_pHost->LoadRom(cpu, std::string("a\\a\\").append(file.name), file.offset, quiet, file.mode, length);
}

bool CBoardFrame::LoadRoms(std::initializer_list<RomFile> files, int cpu) {
    // Loading stops at the first file that fails.
    return std::ranges::all_of(files, [&](const RomFile& file) { return Load(file, cpu, false); });
}

bool CBoardFrame::LoadRomRun(std::span<const char* const> names, int offset, int step) {
    for (const char* name : names) {
        if (!LoadRoms({{name, offset}}))
            return false;
        // The offset moves on by the step and not by the file's length, so a short or missing ROM
        // does not shift those after it.
        offset += step;
    }
    return true;
}

// ---- Chips ----

std::vector<SampleRom> CBoardFrame::SampleRomsOf(const ChipSetup& setup) const {
    std::vector<SampleRom> roms;
    for (int chip = 0; chip < setup.count; ++chip)
        roms.push_back(m_pMemory.From(setup.rom[chip]));
    return roms;
}

void CBoardFrame::SetLevels(ChipSlot& slot, const ChipSetup& setup) {
    // The streams are shared out evenly. Two chips with eight streams in all have four each, and
    // those four get the one volume and low-pass of their chip.
    const int streamsPerChip = static_cast<int>(slot.streams.size()) / slot.chipCount;
    for (int chip = 0; chip < slot.chipCount; ++chip) {
        for (int kind = 0; kind < streamsPerChip; ++kind) {
            MixerStream& stream = slot.Stream(chip, kind);
            stream.volume = setup.volume[chip];
            if (setup.lowPassHz[chip] > 0)
                m_pHost->SetStreamLowPass(stream, setup.lowPassHz[chip]);
        }
    }
}

Chips<CFmOPM> CBoardFrame::AddOpm(const ChipSetup& setup) {
    return Connect(m_pHost->AddYM2151(setup.count, setup.clock, setup.firstChip), setup);
}

Chips<CFmOPN> CBoardFrame::AddOpn(const ChipSetup& setup) {
    const Chips<CFmOPN> chips = Connect(m_pHost->AddYM2203(setup.count, setup.clock, setup.firstChip), setup);
    // This asks whether a gain was given, not whether it is nonzero, so a gain of 0 is still set.
    if (setup.ssgGain) {
        for (CFmOPN& opn : chips)
            opn.SetSsgGain(*setup.ssgGain);
    }
    return chips;
}

Chips<CFmOPNB> CBoardFrame::ConnectOpnb(ChipGroup<CFmOPNB>& group, const OpnbSetup& setup) {
    // The level of the FM pair and of the SSG is set here. The ADPCM streams keep the volume they
    // came with and get at most a low-pass.
    group.Stream(0, CFmOPNB::kFmLeft).volume = group.Stream(0, CFmOPNB::kFmRight).volume = setup.volume;
    group.Stream(0, CFmOPNB::kSsg).volume = setup.ssgVolume;
    if (setup.adpcmLowPassHz > 0) {
        for (const int stream : {CFmOPNB::kAdpcmLeft, CFmOPNB::kAdpcmRight})
            m_pHost->SetStreamLowPass(group.Stream(0, stream), setup.adpcmLowPassHz);
    }
    return group;
}

Chips<CFmOPNB> CBoardFrame::AddOpnb(const OpnbSetup& setup) {
    // The ADPCM-B area goes before the ADPCM-A area. Both have the same type, so the compiler
    // would not notice if they were exchanged.
    return ConnectOpnb(
        m_pHost->AddYM2610(1, setup.clock, SampleRomsOf({.rom = setup.adpcmB}), SampleRomsOf({.rom = setup.adpcmA}), 0),
        setup);
}

Chips<CFmOPNB> CBoardFrame::AddOpnbB(const OpnbSetup& setup) {
    return ConnectOpnb(m_pHost->AddYM2610B(1, setup.clock, SampleRomsOf({.rom = setup.adpcmB}),
                                           SampleRomsOf({.rom = setup.adpcmA}), 0),
                       setup);
}

Chips<CFmOPL> CBoardFrame::AddOpl(const ChipSetup& setup) {
    return Connect(m_pHost->AddYM3526(setup.count, setup.clock, setup.firstChip), setup);
}

Chips<CFmOPL> CBoardFrame::AddOpl2(const ChipSetup& setup) {
    return Connect(m_pHost->AddYM3812(setup.count, setup.clock, setup.firstChip), setup);
}

Chips<AY8910Chip> CBoardFrame::AddAY8910(const ChipSetup& setup) {
    return Connect(m_pHost->AddAY8910(setup.count, setup.clock), setup);
}

Chips<SN76496Chip> CBoardFrame::AddSN76496(const ChipSetup& setup) {
    return Connect(m_pHost->AddSN76496(setup.count, setup.clock), setup);
}

Chips<MSM5205Chip> CBoardFrame::AddMSM5205(const ChipSetup& setup) {
    return Connect(m_pHost->AddMSM5205(setup.count, setup.clock), setup);
}

Chips<MSM6295Chip> CBoardFrame::AddMSM6295(const ChipSetup& setup) {
    return Connect(m_pHost->AddMSM6295(setup.count, setup.clock, SampleRomsOf(setup)), setup);
}

Chips<UPD7759Chip> CBoardFrame::AddUPD7759(const ChipSetup& setup) {
    const Chips<UPD7759Chip> chips = Connect(m_pHost->AddUPD7759(setup.count, setup.clock, false), setup);
    // The host's call takes no sample ROMs for this chip, so they are attached once the chips
    // exist.
    for (int chip = 0; chip < setup.count; ++chip)
        UPD7759_SetRom(chips[chip], m_pMemory.From(setup.rom[chip]));
    return chips;
}

Chips<K007232Chip> CBoardFrame::AddK007232(const ChipSetup& setup) {
    std::vector<int> layouts;
    for (int chip = 0; chip < setup.count; ++chip)
        layouts.push_back(setup.layout[chip]);
    return Connect(m_pHost->AddK007232(setup.count, setup.clock, SampleRomsOf(setup), layouts), setup);
}

void CBoardFrame::WireFmIrq(InterruptKind kind, int value) {
    m_fmIrqKind = kind;
    m_nFmIrqValue = value;
}

// A board that overrides this has to pass on the events it does not handle, or its FM chip's
// interrupts are lost.
int CBoardFrame::ChipEvent(int, const Event& event) {
    if (event.code == CHIP_EVENT_FM_IRQ)
        Interrupt(m_fmIrqKind, m_nFmIrqValue);
    return 0;
}

// ---- Commands ----

void CBoardFrame::QueueStartUp(std::initializer_list<int> codes) {
    // The busy mark is set before the start-up codes and taken off by an entry queued behind them,
    // so it lasts until the queue has got that far.
    m_pHost->SetBusy(true);
    for (const int code : codes)
        m_pHost->QueueCommand(code);
    m_pHost->QueueCommand(CMDQ_CLEAR_BUSY);
}

void CBoardFrame::Describe(const Description& description) {
    BoardInfo& info = m_pHost->Info();
    info.title = description.title;
    info.comment = description.comment;
    info.cpuList = description.cpus;
    info.chipList = description.chips;
    info.defaultCommand = description.defaultCommand;
    info.highestCommand = description.highestCommand;
    // The stop code stays with the board, while the rest goes into the host's record.
    m_nStopCode = description.stopCode;
}

void CBoardFrame::LatchAndInterrupt(int address, int code, InterruptKind kind) {
    // The code must be in place before the interrupt, whose handler reads it. PortAndInterrupt
    // keeps the same order for ports.
    m_pMemory[address] = code;
    Interrupt(kind);
}

void CBoardFrame::PortAndInterrupt(int port, int code, InterruptKind kind, int value) {
    m_pPorts[port] = code;
    Interrupt(kind, value);
}

} // namespace vorna
