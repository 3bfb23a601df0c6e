/*
 * Starts the board of each row, sends it a command and checks that the sound program would find
 * it, with the expected interrupt and no other. Each voice then plays on a board started afresh,
 * which must be silent before it and swing after it, both as measured by SwingsOf.
 */
#include "boards/wiring.h"

#include <algorithm>

namespace vorna::test {

namespace {

// How often the louder side swings through its mean. A sample chip that plays the wrong, empty place only drifts.
double SwingsOf(std::span<const StereoFrame> frames) {
    const Samples left = Left(frames);
    const Samples right = Right(frames);
    const Samples& louder = RmsOf(left) > RmsOf(right) ? left : right;
    // An RMS below 10 counts as no swing, so silence can be compared with exactly 0.
    return RmsOf(louder) < 10 ? 0 : PitchOf(louder);
}

void CheckDelivery(CBoardRig& rig, const BoardRow& row) {
    if (row.prepare)
        row.prepare(rig);
    rig.Deliver(kCommand);
    // The list is empty for IRQKIND_NONE, so a surplus interrupt fails too.
    EXPECT_EQ(rig.interrupts, std::vector(row.interrupt.kind == IRQKIND_NONE ? 0 : 1, row.interrupt));
    for (const Arrival& arrival : row.arrives)
        EXPECT_EQ(rig.Read(arrival.place), arrival.value) << "at " << std::hex << arrival.place.number;
    if (row.fetch) {
        EXPECT_EQ(row.fetch(rig), kCommand);
    }

    if (row.stopCode) {
        rig.DeliverStop();
        EXPECT_EQ(row.fetch ? row.fetch(rig) : rig.Read(row.arrives.front().place), *row.stopCode) << "after a stop";
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, const BoardRow& row) {
    return out << row.name;
}

TEST_P(Wiring, CommandArrivesAndEveryChipSounds) {
    const BoardRow& row = GetParam();
    // Without `fetch`, the stop check reads `arrives.front()`, which must exist.
    ASSERT_TRUE(row.fetch || !row.arrives.empty());
    ASSERT_FALSE(row.voices.empty());

    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(row.id));
    CheckDelivery(rig, row);

    for (std::size_t i = 0; i < row.voices.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "voice " << i);
        ASSERT_TRUE(rig.StartHalted(row.id));
        EXPECT_EQ(SwingsOf(rig.Render(0.02)), 0) << "before it";
        row.voices[i](rig);
        rig.Run(0.04);
        EXPECT_GT(SwingsOf(rig.heard), 0);
    }
}

} // namespace vorna::test
