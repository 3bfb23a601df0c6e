#pragma once

#include "boards/board_rig.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace vorna::test {

// Whether a write of 5A to a chip's address is also left in memory, and, where it is given, what a read there finds.
struct KeptWrite {
    int id, address;
    bool kept;
    std::optional<int> reads = {};
};

inline void ExpectKeptWrites(std::span<const KeptWrite> cases) {
    for (const auto& [id, address, kept, reads] : cases) {
        SCOPED_TRACE(testing::Message() << id << " at " << std::hex << address);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Write(address, 0x5A);
        EXPECT_EQ(rig.Image()[address], kept ? 0x5A : 0);
        if (reads) {
            EXPECT_EQ(rig.Read(address), *reads);
        }
    }
}

} // namespace vorna::test
