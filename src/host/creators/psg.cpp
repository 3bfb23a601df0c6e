/*
 * Sets up groups of tone generators that need no stepping between slices: the chips are
 * initialised on streams of their own and filled by render alone. All streams are mono, so a
 * chip's channels share one volume and pan unless it has several streams, as the MSM5232 does.
 */
#include "host/board_host.h"
#include "sound/psg/ay8910.h"
#include "sound/psg/msm5232.h"
#include "sound/psg/sn76496.h"
#include "sound/psg/tone.h"

namespace vorna {

ChipGroup<AY8910Chip>& CBoardHost::AddAY8910(int count, int clock) {
    auto& group = AddChips<AY8910Chip>(count, {CHIP_AY8910, "AY3-8910", {{3}}});
    for (int i = 0; i < count; ++i) {
        AY8910_Init(group[i], i, clock, m_nRate, AddStream(group, STREAM_MONO, "AY3-8910(YM2149)").buffer);
        // The event code goes along with the callback, since the board is the listener for other
        // chips too.
        AY8910_SetPortCallback(group[i], m_pBoard.get(), CHIP_EVENT_AY_PORT);
    }
    group.render = group.ForEach<AY8910_Update>();
    return group;
}

ChipGroup<SN76496Chip>& CBoardHost::AddSN76496(int count, int clock) {
    auto& group = AddChips<SN76496Chip>(count, {CHIP_SN76496, "SN76496", {{4}}});
    for (int i = 0; i < count; ++i)
        SN76496_Init(group[i], clock, m_nRate, AddStream(group, STREAM_MONO, "SN76496").buffer);
    group.render = group.ForEach<SN76496_Update>();
    return group;
}

ChipGroup<ToneChip>& CBoardHost::AddTone(int count, int clock, std::string_view name) {
    // The description gets its own copy of the name, so it does not depend on the caller's text
    // staying alive.
    auto& group = AddChips<ToneChip>(count, {CHIP_TONE, std::string(name), {{1}}});
    for (int i = 0; i < count; ++i)
        TONE_Init(group[i], clock, m_nRate, AddStream(group, STREAM_MONO, name).buffer);
    group.render = group.ForEach<TONE_Update>();
    return group;
}

ChipGroup<MSM5232Chip>& CBoardHost::AddMSM5232(int count, int clock, SampleRom wave, int waveBits) {
    auto& group = AddChips<MSM5232Chip>(count, {CHIP_MSM5232, "MSM5232", {{4, "ch.A"}, {4, "ch.B"}}});
    for (int i = 0; i < count; ++i) {
        // Three streams are added per chip, in the order A, B, P, so two chips take six of the
        // mixer's places. The noise stream has no channel group in the description above.
        const MSM5232Chip::Streams streams = {.groupA = AddStream(group, STREAM_MONO, "MSM5232-A").buffer,
                                              .groupB = AddStream(group, STREAM_MONO, "MSM5232-B").buffer,
                                              .noise = AddStream(group, STREAM_MONO, "MSM5232-P").buffer};
        MSM5232_Init(group[i], clock, m_nRate, streams, wave, waveBits);
    }
    group.render = group.ForEach<MSM5232_Update>();
    return group;
}

} // namespace vorna
