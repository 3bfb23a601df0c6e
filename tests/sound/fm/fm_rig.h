#pragma once

#include "sound/fm/opm.h"
#include "sound/fm/opn.h"
#include "sound/fm/opn2c.h"
#include "sound/fm/opnb.h"
#include "support/host_rig.h"

#include <gtest/gtest.h>

namespace vorna::test {

enum FmModel { kYM2151, kYM2203, kYM2610, kYM2610B, kYM3438 };
inline constexpr FmModel kFmModels[] = {kYM2151, kYM2203, kYM2610, kYM2610B, kYM3438};

// Two chips of one model at its usual clock, numbered 4 and 5. The tests talk to the second.
class CFmRig : public testing::Test, public CHostRig {
protected:
    // Registers from 0x100 on are those of the second bank.
    using Writes = std::initializer_list<std::pair<int, int>>;

    // A `clock` of 0 is the model's usual one.
    void Fresh(FmModel model, Writes writes = {}, int clock = 0) {
        const SampleRom roms[] = {{}, rom};
        const auto take = [&](auto& group) {
            slot = &group;
            chip = &group[1];
        };
        const auto clockOr = [&](int usual) { return clock ? clock : usual; };
        Start([&](CBoardHost&) {
            switch (model) {
            case kYM2151: return take(host.AddYM2151(2, clockOr(3'579'545), 4));
            case kYM2203: return take(host.AddYM2203(2, clockOr(4'000'000), 4));
            case kYM2610: return take(host.AddYM2610(2, clockOr(8'000'000), roms, roms, 4));
            case kYM2610B: return take(host.AddYM2610B(2, clockOr(8'000'000), roms, roms, 4));
            case kYM3438: return take(host.AddYM3438(2, clockOr(8'000'000), 4));
            }
        });
        chipEvents.clear();
        Write(writes);
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes) {
            if (reg < 0x100) {
                chip->WriteAddress(reg);
                chip->WriteData(value);
            } else {
                chip->WriteAddressHigh(reg);
                chip->WriteDataHigh(value);
            }
        }
    }

    Samples Listen(double seconds = 0.1) { return Right(Render(seconds)); }

    // Leaves only the channels of the mask.
    void Solo(int mask) { host.SetChipChannelMask(1, mask, kAllChannels); }

    std::vector<u8> rom;
    ChipSlot* slot = nullptr;
    CFmInterface* chip = nullptr;
};

} // namespace vorna::test
