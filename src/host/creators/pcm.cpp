#include "host/board_host.h"
#include "sound/pcm/k007232.h"

namespace vorna {

// Without a list of layouts every chip has the plain one.
ChipGroup<K007232Chip>& CBoardHost::AddK007232(int count, int clock, SampleRoms roms, std::span<const int> layouts) {
    auto& group = AddChips<K007232Chip>(count, {CHIP_K007232, "007232", {{2}}});
    for (int i = 0; i < count; ++i) {
        const int layout = layouts.empty() ? K007232_LAYOUT_MONO : layouts[i];
        K007232_Init(group[i], layout, i, clock, m_nRate, AddStream(group, STREAM_STEREO, "007232").buffer, roms[i]);
        K007232_SetPortCallback(group[i], m_pBoard.get());
    }
    group.render = group.ForEach<K007232_Update>();
    return group;
}

} // namespace vorna
