/*
 * A ring of five frames is filled with rising numbers and played in uneven pieces, so each number
 * heard shows whether the order held across the wrap. Free space comes as two parts, the second
 * used only when it runs past the end.
 */
#include "platform/sound_ring.h"

#include <gmock/gmock.h>

namespace vorna::test {

TEST(SoundRing, OffersWhatWasPlayedAndRunsDryIntoSilence) {
    CSoundRing ring;
    ring.Reset(5);
    s16 next = 1;
    const auto fill = [&] {
        const CSoundRing::Region region = ring.FreeRegion();
        for (const std::span<StereoFrame> part : region) {
            for (StereoFrame& frame : part)
                frame.left = next++;
            ring.Commit(part.size());
        }
        return std::pair<int, int>(region[0].size(), region[1].size());
    };
    const auto play = [&](int count) {
        // The 99s show that a dry ring writes zeros over the rest.
        std::vector<StereoFrame> frames(count, {99, 99});
        ring.Play(frames);
        std::vector<int> left;
        for (const StereoFrame& frame : frames)
            left.push_back(frame.left);
        return left;
    };
    using testing::ElementsAre;

    EXPECT_EQ(fill(), std::pair(5, 0));
    EXPECT_EQ(fill(), std::pair(0, 0));
    EXPECT_THAT(play(3), ElementsAre(1, 2, 3));
    // The argument is held back from the 3 free frames, never below 0.
    EXPECT_EQ(ring.FreeRegion(1)[0].size(), 2U);
    EXPECT_EQ(ring.FreeRegion(4)[0].size(), 0U);
    EXPECT_EQ(fill(), std::pair(3, 0));
    EXPECT_THAT(play(4), ElementsAre(4, 5, 6, 7));
    EXPECT_EQ(fill(), std::pair(2, 2));
    EXPECT_THAT(play(7), ElementsAre(8, 9, 10, 11, 12, 0, 0));
    // The silence moved no position: writing goes on at index 2, with 3 frames to the end and 2
    // from the start.
    EXPECT_EQ(fill(), std::pair(3, 2));
    EXPECT_THAT(play(1), ElementsAre(13));
}

} // namespace vorna::test
