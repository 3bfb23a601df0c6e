/*
 * Checks a two-channel sample player by ear: each test fills a ROM, builds the chip anew with its
 * register writes, and compares the pitch, steps or levels that come out. A byte is centred on
 * 0x40, so 0x41 at level 1 is heard as 16, and 0x80 marks the end of a sample. Registers 5 and 11
 * key channels 0 and 1 on, so they are touched after the writes that set the voice up.
 */
#include "sound/pcm/k007232.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

constexpr int kClock = 15'700;

class K007232 : public CChipTest<K007232Chip> {
protected:
    void Fresh(Writes writes, int layout = 0) {
        Build([&]() -> auto& { return host.AddK007232(1, kClock, std::array{SampleRom(rom)}, std::array{layout}); });
        for (const auto& [reg, value] : writes)
            K007232_WriteReg(*chip, reg, value);
    }
};

TEST_F(K007232, RateIsThatOfANineBitCounter) {
    rom = SquareBytes(0x10000, 64, 0x00, 0x7F);
    for (const int pitch : {0x000, 0x180, 0x1F0}) {
        Fresh({{6, pitch}, {7, pitch >> 8}, {12, 0x0F}, {11, 0}});
        // The tuned clock stands for the 3.58 MHz of the boards, a quarter of which the counter counts.
        EXPECT_NEAR(PitchOf(Hear(0.5)) * 64 / (3'579'545 / 4.0 / (512 - pitch)), 1, 0.005) << "pitch " << pitch;
    }
}

TEST_F(K007232, LayoutsWireTheLevels) {
    rom = Bytes(1000, 0x41);
    const auto levelsOf = [&](int layout, int channel) {
        Fresh({{12, 0x12}, {28, 0x34}, {5, 0}, {11, 0}}, layout);
        Mute(1 - channel);
        const StereoFrame frame = FrameAfter(0.01);
        // Packs both sides into one number: 64 on the right and 48 on the left become 0x43.
        return frame.right | frame.left / 16;
    };
    for (const auto& [layout, first, second] :
         {std::tuple{0x10, 0x11, 0x22}, {0x13, 0x43, 0x21}, {0x14, 0x22, 0x11}, {0x15, 0x00, 0x00}}) {
        EXPECT_EQ(levelsOf(layout, 0), first) << "layout " << layout;
        EXPECT_EQ(levelsOf(layout, 1), second) << "layout " << layout;
    }
    // The last build has layout 0x15, which takes no level from register 12 and hands its value to
    // the board.
    ASSERT_EQ(chipEvents.size(), 1U);
    EXPECT_EQ(std::tuple(chipEvents[0].code, chipEvents[0].port, chipEvents[0].value),
              std::tuple(CHIP_EVENT_K007232_PORT, 12, 0x12));

    Fresh({{5, 0}}, 0x13);
    K007232_WriteRegAlt(*chip, 12, 0x12);
    EXPECT_EQ(FrameAfter(0.01), (StereoFrame{.left = 32, .right = 16}));
}

TEST_F(K007232, SampleEndsOrLoopsAtItsMark) {
    rom.resize(0x70102, 0x80);
    rom.insert(rom.end(), {0x41, 0x42, 0x43, 0x80});
    for (const int loop : {0, 1}) {
        // One bit of 0xFF counts. With bank 3, the low two bits of the 0x07 below, the start is
        // 0x60000 + 0x10102 = 0x70102, just past the padding.
        Fresh({{2, 0x02}, {3, 0x01}, {4, 0xFF}, {12, 0x10}, {13, loop}});
        K007232_SetBanks(*chip, 0x07);
        K007232_ReadReg(*chip, 5);
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(loop ? Samples{16, 32, 48, 16, 32} : Samples{16, 32, 0}));
    }
}

TEST_F(K007232, NoStepPassesTheMarkOrTheEndOfTheRom) {
    // These lengths put the mark at every place within a step. Jumping over it would let the
    // louder 0x7F be heard.
    for (int length = 40; length < 61; ++length) {
        rom = Bytes(1000, 0x7F);
        std::fill_n(rom.begin(), length, 0x41);
        rom[length] = 0x80;
        Fresh({{0, 0xFF}, {1, 1}, {12, 0x10}, {5, 0}}); // twenty bytes a frame
        EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(16, 0)) << length << " bytes";
    }
    rom = Bytes(50, 0x41);
    Fresh({{0, 0xFF}, {1, 1}, {12, 0x10}, {13, 1}, {5, 0}});
    EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(16, 0));
}

} // namespace
} // namespace vorna::test
