/*
 * Sets up groups of ADPCM chips for the board host: a method adds the chips, gives each one a
 * mixer stream and its clock, then installs the callbacks that produce sound. A group is either
 * filled by render, or stepped by advance and resampled by endOfBuffer, and it never ends up with
 * both.
 */
#include "host/board_host.h"
#include "sound/adpcm/msm5205.h"
#include "sound/adpcm/msm6295.h"
#include "sound/adpcm/upd7759.h"

namespace vorna {

ChipGroup<MSM5205Chip>& CBoardHost::AddMSM5205(int count, int clock) {
    auto& group = AddChips<MSM5205Chip>(count, {CHIP_MSM5205, "MSM5205", {{1}}});
    for (int i = 0; i < count; ++i)
        MSM5205_Init(group[i], i, clock, m_nRate, AddStream(group, STREAM_STEREO, "MSM5205").buffer);
    group.render = group.ForEach<MSM5205_Update>();
    return group;
}

ChipGroup<MSM5205Chip>& CBoardHost::AddMSM5205Vck(int count, int clock) {
    auto& group = AddMSM5205(count, clock);
    for (MSM5205Chip& chip : group.chips)
        MSM5205_SetVckCallback(chip, m_pBoard.get());
    // AddMSM5205 has already installed a render callback. It must go, or it would stay active
    // beside the timer path set up below.
    group.render = nullptr;
    group.advance = group.ForEach<MSM5205_AdvanceTimer>();
    group.endOfBuffer = group.ForEach<MSM5205_Resample>();
    return group;
}

ChipGroup<MSM6295Chip>& CBoardHost::AddMSM6295(int count, int clock, SampleRoms roms) {
    auto& group = AddChips<MSM6295Chip>(count, {CHIP_MSM6295, "MSM6295", {{4}}});
    // The ROM list is indexed by chip, so it needs an entry for each of them.
    for (int i = 0; i < count; ++i)
        MSM6295_Init(group[i], clock, m_nRate, AddStream(group, STREAM_MONO, "MSM6295").buffer, roms[i]);
    group.render = group.ForEach<MSM6295_Update>();
    return group;
}

ChipGroup<UPD7759Chip>& CBoardHost::AddUPD7759(int count, int clock, bool slave) {
    auto& group = AddChips<UPD7759Chip>(count, {CHIP_UPD7759, "uPD7759", {{1}}});
    for (int i = 0; i < count; ++i) {
        UPD7759_Init(group[i], i, clock, m_nRate, AddStream(group, STREAM_MONO, "uPD7759").buffer, slave);
        UPD7759_SetCallback(group[i], m_pBoard.get());
    }
    // The board callback is set in both modes; only the way the samples are produced differs.
    if (slave) {
        group.advance = group.ForEach<UPD7759_AdvanceTimer>();
        group.endOfBuffer = group.ForEach<UPD7759_Resample>();
    } else {
        group.render = group.ForEach<UPD7759_Update>();
    }
    return group;
}

} // namespace vorna
