/*
 * Sets up groups of wavetable chips, filled by render from start to end. The waves or PROM passed
 * in are shared by all chips of a group. The three WSG variants differ in chip type, update
 * function and stream format, and leave the rest to one template.
 */
#include "host/board_host.h"
#include "sound/wavetable/k005289.h"
#include "sound/wavetable/scc.h"
#include "sound/wavetable/wsg.h"

namespace vorna {

namespace {

// Update is named by the caller because it cannot be deduced, while Chip follows from the group.
// WSG_Init serves all three chip types, so a new variant needs only an update function that fits
// its chip.
template <auto Update, typename Chip>
ChipGroup<Chip>& SetUpWsg(CBoardHost& host, ChipGroup<Chip>& group, StreamFormat format, int clock, int rate,
                          SampleRom waves) {
    for (Chip& chip : group.chips)
        WSG_Init(chip, clock, rate, host.AddStream(group, format, "NAMCO WSG").buffer, waves);
    group.render = group.template ForEach<Update>();
    return group;
}

} // namespace

ChipGroup<SccChip>& CBoardHost::AddSCC(int count, int clock, bool plus) {
    // The flag changes only the name shown; the chips are initialised in the same way.
    auto& group = AddChips<SccChip>(count, {CHIP_SCC, plus ? "SCC+" : "SCC", {{5}}});
    for (SccChip& chip : group.chips)
        SCC_Init(chip, clock, m_nRate, AddStream(group, STREAM_MONO, group.name).buffer);
    group.render = group.ForEach<SCC_Update>();
    return group;
}

ChipGroup<K005289Chip>& CBoardHost::AddK005289(int count, int clock, SampleRom prom) {
    auto& group = AddChips<K005289Chip>(count, {CHIP_K005289, "0005289", {{2}}});
    for (K005289Chip& chip : group.chips)
        K005289_Init(chip, clock, m_nRate, AddStream(group, STREAM_MONO, group.name).buffer, prom);
    group.render = group.ForEach<K005289_Update>();
    return group;
}

ChipGroup<WsgChip>& CBoardHost::AddWSG(int count, int clock, SampleRom waves) {
    auto& group = AddChips<WsgChip>(count, {CHIP_WSG, "NAMCO WSG", {{8}}});
    return SetUpWsg<WSG_Update>(*this, group, STREAM_MONO, clock, m_nRate, waves);
}

ChipGroup<WsgHiChip>& CBoardHost::AddWSGHI(int count, int clock, SampleRom waves) {
    // This group shares its name with that of AddWSG, so only the type tells them apart.
    auto& group = AddChips<WsgHiChip>(count, {CHIP_WSGHI, "NAMCO WSG", {{8}}});
    return SetUpWsg<WSGHI_Update>(*this, group, STREAM_MONO, clock, m_nRate, waves);
}

ChipGroup<StereoWsgChip>& CBoardHost::AddStereoWSG(int count, int clock, SampleRom waves) {
    auto& group = AddChips<StereoWsgChip>(count, {CHIP_STEREOWSG, "NAMCO STEREO-WSG", {{8}}});
    return SetUpWsg<STEREOWSG_Update>(*this, group, STREAM_STEREO, clock, m_nRate, waves);
}

} // namespace vorna
