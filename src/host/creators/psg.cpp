#include "host/board_host.h"
#include "sound/psg/ay8910.h"

namespace vorna {

ChipGroup<AY8910Chip>& CBoardHost::AddAY8910(int count, int clock) {
    auto& group = AddChips<AY8910Chip>(count, {CHIP_AY8910, "AY3-8910", {{3}}});
    for (int i = 0; i < count; ++i) {
        AY8910_Init(group[i], i, clock, m_nRate, AddStream(group, STREAM_MONO, "AY3-8910(YM2149)").buffer);
        AY8910_SetPortCallback(group[i], m_pBoard.get(), CHIP_EVENT_AY_PORT);
    }
    group.render = group.ForEach<AY8910_Update>();
    return group;
}

} // namespace vorna
