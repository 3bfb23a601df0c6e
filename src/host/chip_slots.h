#pragma once

#include "host/mixer.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorna {

enum ChipType {
    CHIP_AY8910 = 0,
    CHIP_K005289 = 11,
    CHIP_SCC = 12,
    CHIP_DAC = 13,
    CHIP_SN76496 = 14,
    CHIP_TONE = 15,
    CHIP_YM2203 = 20,
    CHIP_YM2151 = 22,
    CHIP_YM3526 = 24,
    CHIP_YM3812 = 25,
    CHIP_Y8950 = 26,
    CHIP_YM2610 = 27,
    CHIP_YM3438 = 28,
    CHIP_UPD7759 = 40,
    CHIP_MSM5205 = 42,
    CHIP_MSM6295 = 43,
    CHIP_MSM5232 = 44,
    CHIP_RF5C68 = 45,
    CHIP_SEGAPCM = 46,
    CHIP_K053260 = 49,
    CHIP_MULAW = 50,
    CHIP_K007232 = 51,
    CHIP_K054539 = 52,
    CHIP_WSGHI = 53,
    CHIP_STEREOWSG = 54,
    CHIP_WSG = 55,
    CHIP_C140 = 56,
    CHIP_QSOUND = 57,
};

// A row of the channel window. The groups of a chip take the bits of its channel mask in their order.
struct ChannelGroup {
    int channels = 0;
    std::string name;
};

struct ChipDescription {
    ChipType type = CHIP_AY8910;
    std::string name;
    std::vector<ChannelGroup> groups;
};

// The chips that one creator has made, as the host drives them. A callback that is not set is not called.
struct ChipSlot : ChipDescription {
    virtual ~ChipSlot() = default;

    // Stream number `kind` of a chip, in the order in which its creator added them.
    MixerStream& Stream(int chip = 0, int kind = 0) { return *streams[chip * (streams.size() / chipCount) + kind]; }

    int chipCount = 0;
    std::vector<MixerStream*> streams;

    std::function<void(float microseconds)> advance; // after every CPU slice
    std::function<void(int frames)> render;          // for every chunk: fills all the streams
    std::function<void(int frames)> endOfBuffer;     // in its place for self-clocked chips: the whole block at once

    std::function<void(int chip, int bits, int mask)> setChannelMask;
    std::function<void(bool on)> setInterpolation;
    std::function<void(int level)> setHardwareLevel;
    std::function<void()> teardown;
};

// A slot together with its chips, which stay where they are until the host shuts down.
template <typename Chip>
struct ChipGroup final : ChipSlot {
    explicit ChipGroup(int count) : chips(count) {
        chipCount = count;
        if constexpr (requires(Chip chip) { chip.channelMask = 0; }) {
            setChannelMask = [this](int chip, int bits, int mask) {
                chips[chip].channelMask = (chips[chip].channelMask & ~mask) | bits;
            };
        }
    }

    Chip& operator[](int chip) { return chips[chip]; }

    // A callback that runs a chip's function, or member function, on each of the chips.
    template <auto Operation>
    auto ForEach() {
        return [this](auto argument) {
            for (Chip& chip : chips)
                std::invoke(Operation, chip, argument);
        };
    }

    std::vector<Chip> chips;
};

class CChipSlots {
public:
    template <typename Chip>
    ChipGroup<Chip>& Add(int count, ChipDescription description) {
        auto group = std::make_unique<ChipGroup<Chip>>(count);
        static_cast<ChipDescription&>(*group) = std::move(description);
        return static_cast<ChipGroup<Chip>&>(*m_slots.emplace_back(std::move(group)));
    }
    bool WithinCapacity() const;
    void Clear();

    void Advance(float microseconds) {
        for (const auto& slot : m_slots) {
            if (slot->advance)
                slot->advance(microseconds);
        }
    }

    // Each has its chips fill as many frames as `mix` holds, and adds them to it.
    void Render(std::span<MixFrame> mix) { Play(&ChipSlot::render, mix); }
    void EndOfBuffer(std::span<MixFrame> mix) { Play(&ChipSlot::endOfBuffer, mix); }

    void SetInterpolation(bool on);
    void SetHardwareLevel(int level);

    // Chips are numbered across the slots. A number that names none stands for the first chip, and gives a null slot
    // when there is no chip at all.
    int ChipCount() const;
    std::pair<ChipSlot*, int> LocateChip(int chip) const;

private:
    void Play(std::function<void(int)> ChipSlot::*callback, std::span<MixFrame> mix);

    std::vector<std::unique_ptr<ChipSlot>> m_slots;
};

} // namespace vorna
