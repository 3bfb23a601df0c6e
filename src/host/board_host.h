#pragma once

#include "common/message_sink.h"
#include "common/player_settings.h"
#include "files/rom_loader.h"
#include "host/board.h"
#include "host/chip_slots.h"
#include "host/command_path.h"
#include "host/cpu_slots.h"
#include "host/host_timers.h"
#include "host/mixer.h"
#include "host/output_stage.h"
#include "host/wav_log.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>

namespace vorna {

class CFmOPL;
class CFmOPM;
class CFmOPN;
class CFmOPN2C;
class CFmOPNB;
struct AY8910Chip;
struct C140Chip;
struct DacChip;
struct K005289Chip;
struct K007232Chip;
struct K053260Chip;
struct K054539Chip;
struct MSM5205Chip;
struct MSM5232Chip;
struct MSM6295Chip;
struct MulawChip;
struct QSoundChip;
struct RF5C68Chip;
struct SccChip;
struct SegaPcmChip;
struct SN76496Chip;
struct StereoWsgChip;
struct ToneChip;
struct UPD7759Chip;
struct WsgChip;
struct WsgHiChip;

// Whom the host tells what happens.
class CHostListener : public CMessageSink {
public:
    // The play countdown has run out. The call comes from inside a render and may use the host.
    virtual void PlaylistStep() {}

protected:
    ~CHostListener() = default;
};

// Makes the board of a title, or null when the id has none.
using BoardFactory = std::function<std::unique_ptr<CBoard>(CBoardHost& host, int id)>;

// The machine that runs one emulated sound board. It has no lock: whoever shares it between threads holds one around
// every call.
class CBoardHost {
public:
    // The listener outlives the host, which may have a last line for it when it closes a WAV file.
    CBoardHost(CHostListener& listener, BoardFactory factory);
    ~CBoardHost();

    // ---- Life ----

    // The settings are read until the host shuts down; their sampling rate only here.
    bool Start(int titleId, const PlayerSettings& settings, std::string_view setName);
    void Shutdown();

    // Takes a line for every ROM file that Start loads.
    void SetLoadLog(std::ostream* log) { m_pLoadLog = log; }

    // Null unless a board is running.
    BoardInfo* GetBoardInfo() { return m_bReady ? &m_info : nullptr; }

    // ---- Playing ----

    // Runs the board for as long as the frames last. Without a board they are silence.
    void Render(std::span<StereoFrame> output);
    PackedLevel ReadLevel() { return m_output.ReadLevel(); }

    // A code that is one of the queue's markers is not sent.
    void SendCommand(int code);
    void StopSound();

    // False while the board is still starting up.
    bool IsIdle() const { return m_commands.IsIdle(); }

    // The listener's PlaylistStep follows after so many idle ticks; never for -1.
    void SetPlayCountdown(int ticks) { m_nPlayCountdown = ticks; }

    // The sound is stopped at the end of the fade.
    void StartFade(int ticks) { m_output.StartFade(ticks); }
    void CancelFade() { StartFade(-1); }

    void SetMasterVolume(int volume);
    void SetAutoLevel(bool on) { m_output.SetAutoLevel(on); }
    float GetAutoLevelGain() const { return m_output.AutoLevelGain(); }
    void SetFilterEnable(bool on);

    // While logging is on, each command that is sent starts a WAV file, which a stop ends.
    void SetWavLogging(bool on) { m_bWavLogging = on; }
    bool IsWavLogOpen() const { return m_wavLog.IsOpen(); }

    // ---- The mixing and channel windows. Numbers out of range do no harm. ----

    int GetStreamCount() const { return m_mixer.Count(); }
    std::string_view GetStreamName(int stream) const;
    bool GetStreamMute(int stream) const;
    void SetStreamMute(int stream, bool mute);
    int GetStreamMixVolume(int stream) const;
    void SetStreamMixVolume(int stream, int volume);

    int GetChipCount() const { return m_chips.ChipCount(); }
    std::string_view GetChipName(int chip) const;
    std::span<const ChannelGroup> GetChipGroups(int chip) const;

    // The chip's channel mask becomes (old & ~mask) | bits.
    void SetChipChannelMask(int chip, int bits, int mask);

    // ---- For the board: CPUs and memory. Each adder returns the CPU's index. ----

    int AddCpu(const CpuCore& core, int clock) { return m_cpus.Add(core, clock, *m_pBoard); }
    int AddCpuZ80(int clock);
    int AddCpuM6809(int clock);
    int AddCpuM6803(int clock);
    int AddCpuM6800Mcu(int clock);
    int AddCpuM6502(int clock);
    int AddCpuHu6280(int clock);
    int AddCpuI8039(int clock);

    int GetCpuCount() const { return m_cpus.Count(); }
    CpuSlot& GetCpuSlot(int cpu) { return m_cpus[cpu]; }

    void ResetCpus() { m_cpus.Reset(); }
    void RaiseInterrupt(int cpu, InterruptKind kind, int value = 0) { m_cpus.RaiseInterrupt(cpu, kind, value); }

    void AllocateMemory(int cpu, int memorySize, int portSize);
    CpuMemoryMap& GetMemoryMap(int cpu) { return m_cpus[cpu].map; }

    // Each returns the host's copy, in which the board may switch the bank. Regions count from the next BuildMemoryBus.
    MemoryRegion& AddRegion(int cpu, MemoryRegion region);
    MemoryRegion& AddLargeRegion(int cpu, MemoryRegion region);
    void AddPortHandler(int cpu, PortHandler handler) { GetMemoryMap(cpu).portHandler = std::move(handler); }
    void BuildMemoryBus(int cpu) { m_cpus[cpu].bus.Build(); }

    bool LoadRom(int cpu, std::string_view path, s64 offset, bool quiet, RomCopyMode mode, u32* length = nullptr);
    std::vector<RomFileEntry> ListRomFiles();
    void ReportMissingRom(const std::string& file) { RomLoader().ReportMissing(file); }

    // ---- For the board: commands and time ----

    BoardInfo& Info() { return m_info; }

    void QueueCommand(int codeOrMarker) { m_commands.Push(codeOrMarker); }
    void SetCommandSpacing(int tenthsOfMillisecond) { m_commands.SetSpacing(tenthsOfMillisecond * 10); }
    void SetStartDelay(int hundredths, bool busy);
    void SetBusy(bool busy) { m_commands.SetBusy(busy); }

    // The CPUs run in slices and the chips render in chunks of so many ticks.
    void SetTiming(int sliceTicks, int chunkTicks);

    // Returns the timer of the latch's deferred interrupt.
    int InitCommLatch(int cpu, InterruptKind kind, int value = 0);
    void WriteCommLatch(int value, int port);
    void WriteCommLatchControl(int flags);
    int ReadCommLatch() { return m_commLatch.Read(); }

    void ResetCommandFifo(int emptyValue);
    void PushCommandFifo(int byte) { m_commandFifo.Push(byte); }
    int PopCommandFifo();

    // Each adder returns the timer's index.
    int AddPeriodicTimer(int periodTicks, int id, int cpu);
    int AddOneShotTimer(int id, int cpu);
    void ArmOneShotTimer(int timer, int periodTicks) { m_timers.Get<PeriodicTimer>(timer).period = periodTicks; }
    int AddDeferredIrq(int cpu, InterruptKind kind, int value = 0);
    void TriggerDeferredIrq(int timer) { m_timers.Get<DeferredIrq>(timer).pending = true; }
    void HoldDeferredIrq(int timer, bool hold) { m_timers.Get<DeferredIrq>(timer).held = hold; }
    int AddCounterTimer(int rate, int cpu);
    void WriteCounterRegister(int timer, int reg, int value);
    int ReadCounterRegister(int timer, int reg) { return m_timers.Get<CounterTimer>(timer).registers[reg & 0xFF]; }

    // ---- For the board: chips. A list of ROMs has one entry for each chip. ----

    using SampleRoms = std::span<const SampleRom>;

    // FM chips report their events as firstChipNumber, firstChipNumber + 1.
    ChipGroup<CFmOPM>& AddYM2151(int count, int clock, int firstChipNumber);
    ChipGroup<CFmOPN>& AddYM2203(int count, int clock, int firstChipNumber);
    ChipGroup<CFmOPNB>& AddYM2610(int count, int clock, SampleRoms adpcmB, SampleRoms adpcmA, int firstChipNumber);
    ChipGroup<CFmOPNB>& AddYM2610B(int count, int clock, SampleRoms adpcmB, SampleRoms adpcmA, int firstChipNumber);
    ChipGroup<CFmOPN2C>& AddYM3438(int count, int clock, int firstChipNumber);

    ChipGroup<CFmOPL>& AddYM3526(int count, int clock, int firstChipNumber);
    ChipGroup<CFmOPL>& AddYM3812(int count, int clock, int firstChipNumber);
    ChipGroup<CFmOPL>& AddY8950(int count, int clock, int firstChipNumber, SampleRom adpcm);

    ChipGroup<AY8910Chip>& AddAY8910(int count, int clock);
    ChipGroup<SN76496Chip>& AddSN76496(int count, int clock);
    ChipGroup<ToneChip>& AddTone(int count, int clock, std::string_view name);
    ChipGroup<MSM5232Chip>& AddMSM5232(int count, int clock, SampleRom wave, int waveBits);

    ChipGroup<MSM5205Chip>& AddMSM5205(int count, int clock);
    ChipGroup<MSM5205Chip>& AddMSM5205Vck(int count, int clock);
    ChipGroup<MSM6295Chip>& AddMSM6295(int count, int clock, SampleRoms roms);
    ChipGroup<UPD7759Chip>& AddUPD7759(int count, int clock, bool slave);

    ChipGroup<DacChip>& AddDAC(int count, int channels, int sampleRate);
    ChipGroup<K007232Chip>& AddK007232(int count, int clock, SampleRoms roms, std::span<const int> layouts);
    ChipGroup<K053260Chip>& AddK053260(int count, int clock, SampleRom rom);
    ChipGroup<K054539Chip>& AddK054539(int count, int clock, SampleRoms roms);
    ChipGroup<MulawChip>& AddMuLawPcm(int count, int clock, SampleRom rom);
    ChipGroup<C140Chip>& AddC140(int count, int clock, SampleRom rom, int bankMode);
    ChipGroup<SegaPcmChip>& AddSegaPCM(int count, SampleRom rom, int bankSize, int pitchBase);
    ChipGroup<RF5C68Chip>& AddRF5C68(int count, int clock);
    ChipGroup<QSoundChip>& AddQSound(int count, int clock, SampleRom rom);

    ChipGroup<SccChip>& AddSCC(int count, int clock, bool plus);
    ChipGroup<K005289Chip>& AddK005289(int count, int clock, SampleRom prom);
    ChipGroup<WsgChip>& AddWSG(int count, int clock, SampleRom waves);
    ChipGroup<WsgHiChip>& AddWSGHI(int count, int clock, SampleRom waves);
    ChipGroup<StereoWsgChip>& AddStereoWSG(int count, int clock, SampleRom waves);

    // What the creators above are made of. Every chip of a slot gets the same streams in the same order.
    template <typename Chip>
    ChipGroup<Chip>& AddChips(int count, ChipDescription description) {
        return m_chips.Add<Chip>(count, std::move(description));
    }
    MixerStream& AddStream(ChipSlot& slot, StreamFormat format, std::string_view name);

    // Gives the stream a filter and switches it on.
    void SetStreamLowPass(MixerStream& stream, int cutoffHz);

private:
    bool CreateBoard(int id);
    CRomLoader RomLoader();
    ChipGroup<CFmOPL>& AddOpl(ChipDescription description, std::string_view streamName, int count, int clock,
                              int firstChipNumber, SampleRom adpcm);

    void RenderPiece(std::span<StereoFrame> output);
    void RunBoard(std::span<MixFrame> mix, double ticks);
    void CountDownPlayTime();

    CHostListener& m_listener;
    const BoardFactory m_factory;
    const PlayerSettings* m_pSettings = nullptr;
    std::ostream* m_pLoadLog = nullptr;
    int m_nRate = kMaxSamplingRate;
    bool m_bReady = false;
    bool m_bRendering = false;

    std::unique_ptr<CBoard> m_pBoard;
    BoardInfo m_info;
    int m_nSliceTicks = 0;
    int m_nChunkTicks = 0;
    int m_nPlayCountdown = -1;

    CommandQueue m_commands;
    CommLatch m_commLatch;
    int m_nCommLatchTimer = 0;
    CRing<u8> m_commandFifo;
    int m_nFifoEmptyValue = 0;

    CCpuSlots m_cpus;
    CHostTimers m_timers;
    CChipSlots m_chips;
    CMixer m_mixer;
    std::vector<MixFrame> m_mixBuffer;
    COutputStage m_output;
    CWavLog m_wavLog{m_listener};
    bool m_bWavLogging = false;
};

} // namespace vorna
