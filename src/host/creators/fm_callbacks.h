#pragma once

#include "host/chip_slots.h"
#include "sound/fm/fm_interface.h"

#include <concepts>

namespace vorna {

// Has the host run the timers of a group of FM chips, render them and mute their channels.
template <std::derived_from<CFmInterface> Chip>
void SetFmCallbacks(ChipGroup<Chip>& group) {
    if (group.chipCount == 1) // this runs after every slice, where a loop would cost more than the timers do
        group.advance = [&chip = group[0]](float microseconds) { chip.AdvanceTimers(microseconds); };
    else
        group.advance = group.template ForEach<&Chip::AdvanceTimers>();
    group.render = group.template ForEach<&Chip::Update>();
    group.setChannelMask = [&group](int chip, int bits, int mask) { group[chip].SetMuteMask(bits, ~mask); };
}

} // namespace vorna
