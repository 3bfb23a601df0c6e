/*
 * Sets up groups of PCM chips, from sample-ROM players to a plain DAC. The creators share one
 * pattern: add the chips, initialise each with a stream of its own, then install the callbacks.
 * ROM-based chips are filled by render, as is the RF5C68, which is given no ROM here; the DAC is
 * stepped by advance and resampled by endOfBuffer instead. Some chips take a ROM each, others
 * share one across the group, which shows in the parameter type.
 */
#include "host/board_host.h"
#include "sound/pcm/c140.h"
#include "sound/pcm/dac.h"
#include "sound/pcm/k007232.h"
#include "sound/pcm/k053260.h"
#include "sound/pcm/k054539.h"
#include "sound/pcm/mulaw.h"
#include "sound/pcm/qsound.h"
#include "sound/pcm/rf5c68.h"
#include "sound/pcm/sega_pcm.h"

namespace vorna {

// Without a list of layouts every chip has the plain one.
ChipGroup<K007232Chip>& CBoardHost::AddK007232(int count, int clock, SampleRoms roms, std::span<const int> layouts) {
    auto& group = AddChips<K007232Chip>(count, {CHIP_K007232, "007232", {{2}}});
    for (int i = 0; i < count; ++i) {
        // The list is either empty or has an entry for each chip; a shorter one would be read past
        // its end, as a span does not check its index.
        const int layout = layouts.empty() ? K007232_LAYOUT_MONO : layouts[i];
        K007232_Init(group[i], layout, i, clock, m_nRate, AddStream(group, STREAM_STEREO, "007232").buffer, roms[i]);
        K007232_SetPortCallback(group[i], m_pBoard.get());
    }
    group.render = group.ForEach<K007232_Update>();
    return group;
}

// All chips of the group play from the same ROM, unlike those of AddK054539, which take one each.
ChipGroup<K053260Chip>& CBoardHost::AddK053260(int count, int clock, SampleRom rom) {
    auto& group = AddChips<K053260Chip>(count, {CHIP_K053260, "053260", {{4}}});
    for (int i = 0; i < count; ++i)
        K053260_Init(group[i], clock, m_nRate, AddStream(group, STREAM_STEREO, "053260").buffer, rom);
    group.render = group.ForEach<K053260_Update>();
    return group;
}

ChipGroup<K054539Chip>& CBoardHost::AddK054539(int count, int clock, SampleRoms roms) {
    auto& group = AddChips<K054539Chip>(count, {CHIP_K054539, "054539", {{8}}});
    for (int i = 0; i < count; ++i)
        K054539_Init(group[i], clock, m_nRate, AddStream(group, STREAM_STEREO, "054539").buffer, roms[i]);
    group.render = group.ForEach<K054539_Update>();
    // Lets the host change the interpolation of a group that is already running. The C140 is the
    // only other chip here to offer this.
    group.setInterpolation = group.ForEach<K054539_SetInterpolation>();
    return group;
}

ChipGroup<MulawChip>& CBoardHost::AddMuLawPcm(int count, int clock, SampleRom rom) {
    auto& group = AddChips<MulawChip>(count, {CHIP_MULAW, "KONAMI Mu-Law PCM", {{1}}});
    for (int i = 0; i < count; ++i) {
        MULAW_Init(group[i], m_nRate, AddStream(group, STREAM_MONO, "KONAMI Mu-Law PCM").buffer, rom);
        // MULAW_Init takes no clock, so the playback frequency is set by a second call once the
        // chip is initialised.
        MULAW_SetFrequency(group[i], clock);
    }
    group.render = group.ForEach<MULAW_Update>();
    return group;
}

// The bank mode is common to the group; chips that need different ones have to be added by
// separate calls.
ChipGroup<C140Chip>& CBoardHost::AddC140(int count, int clock, SampleRom rom, int bankMode) {
    auto& group = AddChips<C140Chip>(count, {CHIP_C140, "C140", {{24}}});
    for (int i = 0; i < count; ++i)
        C140_Init(group[i], clock, m_nRate, AddStream(group, STREAM_STEREO, "C140").buffer, rom, bankMode);
    group.render = group.ForEach<C140_Update>();
    group.setInterpolation = group.ForEach<C140_SetInterpolation>();
    return group;
}

// There is no clock parameter: beyond the output rate, the pitch depends on pitchBase, which is
// passed on unchanged along with bankSize.
ChipGroup<SegaPcmChip>& CBoardHost::AddSegaPCM(int count, SampleRom rom, int bankSize, int pitchBase) {
    auto& group = AddChips<SegaPcmChip>(count, {CHIP_SEGAPCM, "SEGA PCM", {{16}}});
    for (int i = 0; i < count; ++i)
        SEGAPCM_Init(group[i], m_nRate, AddStream(group, STREAM_STEREO, "SEGA PCM").buffer, rom, bankSize, pitchBase);
    group.render = group.ForEach<SEGAPCM_Update>();
    return group;
}

ChipGroup<RF5C68Chip>& CBoardHost::AddRF5C68(int count, int clock) {
    auto& group = AddChips<RF5C68Chip>(count, {CHIP_RF5C68, "RF5C68", {{8}}});
    for (int i = 0; i < count; ++i)
        RF5C68_Init(group[i], clock, m_nRate, AddStream(group, STREAM_STEREO, "RF5C68").buffer);
    group.render = group.ForEach<RF5C68_Update>();
    return group;
}

ChipGroup<QSoundChip>& CBoardHost::AddQSound(int count, int clock, SampleRom rom) {
    auto& group = AddChips<QSoundChip>(count, {CHIP_QSOUND, "Q-SOUND", {{16}}});
    for (int i = 0; i < count; ++i)
        QSOUND_Init(group[i], clock, m_nRate, AddStream(group, STREAM_STEREO, "Q-SOUND").buffer, rom);
    group.render = group.ForEach<QSOUND_Update>();
    return group;
}

// A negative sample rate stands for the output's, and the board then hears of no ticks.
ChipGroup<DacChip>& CBoardHost::AddDAC(int count, int channels, int sampleRate) {
    // The number of channels comes from the caller, so the description of the group varies with
    // it.
    auto& group = AddChips<DacChip>(count, {CHIP_DAC, "DAC", {{channels}}});
    for (int i = 0; i < count; ++i) {
        const StreamBuffer buffer = AddStream(group, STREAM_STEREO, "DAC").buffer;
        // With an output rate of 44100, a sampleRate of -1 becomes 44100 and sets no callback,
        // while 8000 stays 8000 and has the board called on ticks. Zero is passed on as it is,
        // also without a callback.
        DAC_Init(group[i], channels, i, buffer, sampleRate < 0 ? m_nRate : sampleRate);
        if (sampleRate > 0)
            DAC_SetTickCallback(group[i], m_pBoard.get());
    }
    // There is no render callback: the samples are gathered slice by slice and turned into output
    // at the end of the buffer.
    group.advance = group.ForEach<DAC_AdvanceTimer>();
    group.endOfBuffer = group.ForEach<DAC_Resample>();
    return group;
}

} // namespace vorna
