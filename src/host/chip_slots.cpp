/*
 * Walks the board's chip slots in the order they were added, which also fixes the chip numbers
 * that run across them. Settings and rendering reach a slot through its optional callbacks. For
 * sound, a slot fills its own streams, which are then mixed into the shared block.
 */
#include "host/chip_slots.h"

#include <map>

namespace vorna {

namespace {

constexpr std::size_t kMaxSlots = 16;

int MaxChips(ChipType type) {
    switch (type) {
    case CHIP_AY8910:
    case CHIP_SN76496:
    case CHIP_TONE: return 6;
    case CHIP_MSM5205:
    case CHIP_MSM6295:
    case CHIP_K007232:
    case CHIP_SCC:
    case CHIP_K005289: return 4;
    case CHIP_C140: return 1;
    default: return 2;
    }
}

} // namespace

bool CChipSlots::WithinCapacity() const {
    std::map<ChipType, int> counts;
    for (const auto& slot : m_slots) {
        // Slots of one type add up: two slots of four CHIP_AY8910 make 8, over the limit of 6.
        if ((counts[slot->type] += slot->chipCount) > MaxChips(slot->type))
            return false;
    }
    return m_slots.size() <= kMaxSlots;
}

void CChipSlots::Clear() {
    for (const auto& slot : m_slots) {
        if (slot->teardown)
            slot->teardown();
    }
    m_slots.clear();
}

void CChipSlots::Play(std::function<void(int)> ChipSlot::*callback, std::span<MixFrame> mix) {
    for (const auto& slot : m_slots) {
        // A slot without this callback is skipped with its streams, so old samples are not mixed
        // in again.
        if (const auto& fill = *slot.*callback) {
            fill(static_cast<int>(mix.size()));
            for (MixerStream* stream : slot->streams)
                MixStream(*stream, mix);
        }
    }
}

void CChipSlots::SetInterpolation(bool on) {
    for (const auto& slot : m_slots) {
        if (slot->setInterpolation)
            slot->setInterpolation(on);
    }
}

void CChipSlots::SetHardwareLevel(int level) {
    for (const auto& slot : m_slots) {
        if (slot->setHardwareLevel)
            slot->setHardwareLevel(level);
    }
}

int CChipSlots::ChipCount() const {
    int count = 0;
    for (const auto& slot : m_slots)
        count += slot->chipCount;
    return count;
}

std::pair<ChipSlot*, int> CChipSlots::LocateChip(int chip) const {
    for (const auto& slot : m_slots) {
        if (InRange(chip, 0, slot->chipCount - 1))
            return {slot.get(), chip};
        // With slots of 2 and 3 chips, number 3 becomes 1 here and finds the second slot's second
        // chip.
        chip -= slot->chipCount;
    }
    return {m_slots.empty() ? nullptr : m_slots.front().get(), 0};
}

} // namespace vorna
