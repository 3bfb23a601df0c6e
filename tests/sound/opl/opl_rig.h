#pragma once

#include "sound/opl/opl.h"
#include "support/host_rig.h"

#include <gtest/gtest.h>

namespace vorna::test {

inline constexpr int kOplClock = 3'579'545;

// A host with one OPL chip.
class COplRig : public CHostRig {
public:
    using Writes = std::initializer_list<std::pair<int, int>>;

    void Fresh(Writes writes = {}, int clock = kOplClock) {
        Start([&](CBoardHost&) { chip = &host.AddYM3812(1, clock, 0)[0]; });
        Write(writes);
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes) {
            chip->WriteAddress(reg);
            chip->WriteData(value);
        }
    }

    Samples Listen(double seconds = 0.1) { return Left(Render(seconds)); }

    // A sine of 440 Hz on the first channel's carrier, keyed on after the changes.
    void KeyNote(Writes changes = {}) {
        Fresh({{0x40, 0x3F}, {0x23, 0x21}, {0x43, 0}, {0x63, 0xF0}, {0x83, 0}, {0xA0, 0x44}, {0xB0, 0x12}});
        Write(changes);
        Write({{0xB0, 0x32}});
    }

    Samples PlayNote(Writes changes = {}, double seconds = 0.1) {
        KeyNote(changes);
        return Listen(seconds);
    }

    CFmOPL* chip = nullptr;
};

} // namespace vorna::test
