/*
 * Holds the parts of a running title, such as its board, timers, chips, mixer and command queue,
 * and gives boards and windows access to them. Start sets defaults and has the factory make a
 * board, whose Init can add memory, regions, timers and streams through the methods here. Commands
 * then go into the queue, behind codes of the board's own, until Shutdown takes the parts away.
 * m_bReady guards the commands: it is set last in a successful Start and cleared first in
 * Shutdown.
 */
#include "host/board_host.h"

#include "common/text.h"

#include <algorithm>

namespace vorna {

CBoardHost::CBoardHost(CHostListener& listener, BoardFactory factory)
    : m_listener(listener), m_factory(std::move(factory)), m_mixBuffer(kMaxRenderFrames) {}

CBoardHost::~CBoardHost() {
    Shutdown();
}

// ---- Life ----

bool CBoardHost::Start(int titleId, const PlayerSettings& settings, std::string_view setName) {
    Shutdown();
    m_info.titleId = titleId;
    m_info.setName = setName;
    // Kept as a pointer and read again later, for WavDir and by RomLoader, so the settings must
    // outlive the title.
    m_pSettings = &settings;
    // The rate must be settled first: SetStartDelay below reckons with it.
    m_nRate = std::clamp(settings.SamplingRate, kMinSamplingRate, kMaxSamplingRate);
    m_output.Start(m_nRate, settings.WaveBufBlock - 2);

    // What holds unless the board says otherwise.
    SetCommandSpacing(170);
    SetTiming(2, 50);
    SetStartDelay(100, false);

    // Init runs in here, after the defaults, so what a board sets replaces them.
    if (!CreateBoard(titleId)) {
        Shutdown();
        return false;
    }
    m_chips.SetHardwareLevel(m_output.Level());
    ResetCpus();
    m_bReady = true;
    return true;
}

bool CBoardHost::CreateBoard(int id) {
    m_pBoard = m_factory(*this, id);
    if (!m_pBoard)
        return false;
    m_pBoard->SetBoardId(id);
    // The board adds its parts in Init, so the capacities can be judged only afterwards; one
    // overrun makes Start fail.
    return m_pBoard->Init() && m_cpus.WithinCapacity() && m_timers.WithinCapacity() && m_chips.WithinCapacity() &&
           m_mixer.WithinCapacity();
}

void CBoardHost::Shutdown() {
    m_bReady = false;
    m_wavLog.Close();
    // The chips go before the mixer because their slots hold pointers to its streams.
    m_chips.Clear();
    m_mixer = {};
    m_timers = {};
    m_cpus = {};
    m_commands = {};
    m_pBoard.reset();
    m_info = {};
}

// ---- Playing ----

void CBoardHost::SendCommand(int code) {
    // Markers such as CMDQ_STOP share the queue with the codes, so a code that equals one is
    // refused.
    if (!m_bReady || IsCommandMarker(code))
        return;
    // Whatever the board queues here is ahead of the command.
    m_pBoard->BeforeCommand(code);
    QueueCommand(code);

    m_wavLog.Close();
    if (m_bWavLogging) {
        // An empty setting means the current directory, not the root.
        const char* folder = m_pSettings->WavDir.empty() ? "." : m_pSettings->WavDir.c_str();
        // Command 0x1C of set abc in the current directory goes to .\abc_1c.wav.
        m_wavLog.Open(Format("%s\\%s_%02x.wav", folder, m_info.setName.c_str(), code), m_nRate);
    }
}

void CBoardHost::StopSound() {
    if (!m_bReady)
        return;
    m_pBoard->BeforeStop();
    QueueCommand(CMDQ_STOP);
    m_wavLog.Close();
}

void CBoardHost::SetMasterVolume(int volume) {
    m_output.SetMasterVolume(volume);
    // The level has to be read after the output has taken the new volume.
    m_chips.SetHardwareLevel(m_output.Level());
}

void CBoardHost::SetFilterEnable(bool on) {
    m_mixer.SetFilterEnable(on);
    m_chips.SetInterpolation(on);
}

// ---- The mixing and channel windows ----

std::string_view CBoardHost::GetStreamName(int stream) const {
    // Here and in the stream and chip methods below, an unknown number is no error: a getter gives
    // something empty, false or 0, a setter does nothing.
    const MixerStream* found = m_mixer.Find(stream);
    return found ? found->name : std::string_view();
}

bool CBoardHost::GetStreamMute(int stream) const {
    const MixerStream* found = m_mixer.Find(stream);
    return found && found->mute;
}

void CBoardHost::SetStreamMute(int stream, bool mute) {
    if (MixerStream* found = m_mixer.Find(stream))
        found->mute = mute;
}

int CBoardHost::GetStreamMixVolume(int stream) const {
    const MixerStream* found = m_mixer.Find(stream);
    return found ? found->mixVolume : 0;
}

void CBoardHost::SetStreamMixVolume(int stream, int volume) {
    if (MixerStream* found = m_mixer.Find(stream))
        found->mixVolume = volume;
}

std::string_view CBoardHost::GetChipName(int chip) const {
    const ChipSlot* slot = m_chips.LocateChip(chip).first;
    return slot ? slot->name : std::string_view();
}

std::span<const ChannelGroup> CBoardHost::GetChipGroups(int chip) const {
    const ChipSlot* slot = m_chips.LocateChip(chip).first;
    return slot ? slot->groups : std::span<const ChannelGroup>();
}

void CBoardHost::SetChipChannelMask(int chip, int bits, int mask) {
    // The index says which of the slot's chips is meant. A slot need not have a setChannelMask.
    if (const auto [slot, index] = m_chips.LocateChip(chip); slot && slot->setChannelMask)
        slot->setChannelMask(index, bits, mask);
}

// ---- Memory ----

void CBoardHost::AllocateMemory(int cpu, int memorySize, int portSize) {
    // Replaces the whole map, so AddRegion and LoadRom must come later or their work is lost.
    GetMemoryMap(cpu) = {std::vector<u8>(memorySize), std::vector<u8>(portSize)};
    BuildMemoryBus(cpu);
}

MemoryRegion& CBoardHost::AddRegion(int cpu, MemoryRegion region) {
    return GetMemoryMap(cpu).regions.emplace_back(std::move(region));
}

MemoryRegion& CBoardHost::AddLargeRegion(int cpu, MemoryRegion region) {
    region.space = AddressSpace::Wide;
    return AddRegion(cpu, std::move(region));
}

CRomLoader CBoardHost::RomLoader() {
    return CRomLoader(*m_pSettings, m_info.setName, &m_listener, m_pLoadLog);
}

bool CBoardHost::LoadRom(int cpu, std::string_view path, s64 offset, bool quiet, RomCopyMode mode, u32* length) {
    return RomLoader().Load(path, GetMemoryMap(cpu).memory, offset, quiet, mode, length);
}

std::vector<RomFileEntry> CBoardHost::ListRomFiles() {
    return RomLoader().ListFiles();
}

// ---- Commands and time ----

void CBoardHost::SetStartDelay(int hundredths, bool busy) {
    // Multiplying first keeps the fraction: 1 hundredth at a rate of 44100 gives 441, where 1 /
    // 100 would give 0.
    m_commands.SetStartDelay(hundredths * m_nRate / 100);
    SetBusy(busy);
}

void CBoardHost::SetTiming(int sliceTicks, int chunkTicks) {
    m_nSliceTicks = sliceTicks;
    m_nChunkTicks = chunkTicks;
}

int CBoardHost::InitCommLatch(int cpu, InterruptKind kind, int value) {
    m_commLatch = {};
    return m_nCommLatchTimer = AddDeferredIrq(cpu, kind, value);
}

void CBoardHost::WriteCommLatch(int value, int port) {
    // The value goes in before the interrupt is triggered, so its handler finds it there.
    m_commLatch.Write(value, port);
    TriggerDeferredIrq(m_nCommLatchTimer);
}

void CBoardHost::WriteCommLatchControl(int flags) {
    if (const std::optional<bool> hold = m_commLatch.WriteControl(flags))
        HoldDeferredIrq(m_nCommLatchTimer, *hold);
}

void CBoardHost::ResetCommandFifo(int emptyValue) {
    m_commandFifo.Clear();
    m_nFifoEmptyValue = emptyValue;
}

int CBoardHost::PopCommandFifo() {
    // An empty queue gives the value set by ResetCommandFifo.
    const std::optional<u8> byte = m_commandFifo.Pop();
    return byte ? *byte : m_nFifoEmptyValue;
}

int CBoardHost::AddPeriodicTimer(int periodTicks, int id, int cpu) {
    return m_timers.Add(PeriodicTimer{.id = id, .cpu = cpu, .period = periodTicks});
}

int CBoardHost::AddOneShotTimer(int id, int cpu) {
    return m_timers.Add(PeriodicTimer{.id = id, .cpu = cpu, .oneShot = true});
}

int CBoardHost::AddDeferredIrq(int cpu, InterruptKind kind, int value) {
    return m_timers.Add(DeferredIrq{.cpu = cpu, .kind = kind, .value = value});
}

int CBoardHost::AddCounterTimer(int rate, int cpu) {
    // A rate of 50000 makes a step of 0.5.
    return m_timers.Add(CounterTimer{.cpu = cpu, .step = static_cast<float>(rate * 0.00001)});
}

void CBoardHost::WriteCounterRegister(int timer, int reg, int value) {
    m_timers.Get<CounterTimer>(timer).WriteRegister(reg, value);
}

// ---- Streams ----

MixerStream& CBoardHost::AddStream(ChipSlot& slot, StreamFormat format, std::string_view name) {
    // The slot keeps the address, so the stream must stay in place while others are added.
    return *slot.streams.emplace_back(&m_mixer.AddStream(format, std::string(name)));
}

void CBoardHost::SetStreamLowPass(MixerStream& stream, int cutoffHz) {
    stream.filterAvailable = stream.filterOn = true;
    LPF_SetCutoff(stream.filterEven, m_nRate, cutoffHz);
    LPF_SetCutoff(stream.filterOdd, m_nRate, cutoffHz);
}

} // namespace vorna
