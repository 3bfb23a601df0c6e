/*
 * Checks a banked sample player on channel 9, whose registers start at 0x48, with a second set
 * 0x80 above. Bytes are centred on 0x80, and a volume of 4 leaves them as they are. Clearing bit 0
 * of register 0x86 starts the channel, so the tests write it last, and the chip sets that bit
 * again at the end of the sample.
 */
#include "sound/pcm/sega_pcm.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class SegaPcm : public CChipTest<SegaPcmChip> {
protected:
    // The writes go to channel 9, whose first sample is set to play bytes as they are.
    void Fresh(Writes writes, int bankMode = 0) {
        Build([&]() -> auto& { return host.AddSegaPCM(1, rom, 0x8000, 15'700); });
        SEGAPCM_SetBankMode(*chip, bankMode);
        Write({{3, 4}, {6, 0xFF}, {7, 0x80}});
        Write(writes);
    }

    void Write(Writes writes) {
        for (const auto& [reg, value] : writes)
            SEGAPCM_Write(*chip, 0xF048 + reg, value);
    }

    bool HasStopped() { return SEGAPCM_Read(*chip, 0xF048 + 0x86) & 1; }
};

TEST_F(SegaPcm, PitchScalesTheBase) {
    rom = SquareBytes(0x10000, 64, 0x00, 0xFF);
    for (const int pitch : {0x40, 0x80, 0xFF}) {
        Fresh({{7, pitch}, {0x86, 0}});
        EXPECT_NEAR(PitchOf(Hear(0.5)) * 64 / (15'700.0 * pitch / 128), 1, 0.003) << "pitch " << pitch;
    }
}

TEST_F(SegaPcm, StopsBeforeTheLastByteOfItsEndPage) {
    rom.resize(0x1FC);
    rom.insert(rom.end(), {0x81, 0x7E, 0x83, 0x84, 0x85});
    // The start is 0x1FC. Once the end page is 1, the bytes at 0x1FC to 0x1FE play as 1, -2 and 3,
    // and the one at 0x1FF is not heard. The left volume 0xC8 counts as 8, twice the right one.
    Fresh({{2, 0xC8}, {4, 0xFC}, {5, 1}, {6, 0}, {0x86, 0}});
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    EXPECT_FALSE(HasStopped()) << "it waits for an end beyond its start";

    Write({{6, 1}});
    const auto frames = Render(0.01);
    EXPECT_THAT(Steps(Right(frames)), ElementsAre(1, -2, 3, 0));
    EXPECT_THAT(Steps(Left(frames)), ElementsAre(2, -4, 6, 0));
    EXPECT_TRUE(HasStopped());
}

TEST_F(SegaPcm, BankModesPickTheirBits) {
    // Each bank is filled with a byte of its own, so the level heard names the bank: bank 7 holds
    // 0x88 and gives 8.
    for (int bank = 0; bank < 32; ++bank)
        rom.resize(rom.size() + 0x8000, 0x81 + bank);
    // All modes read the same 0xF8: mode 0 takes bits 4 to 6, or 7, and mode 2 takes bits 3 to 7,
    // or 31.
    for (const auto& [mode, bank] : Writes{{0, 7}, {1, 15}, {2, 31}, {0x113, 0}, {4, 3}, {5, 1}}) {
        Fresh({{0x86, 0xF8}}, mode);
        EXPECT_EQ(Hear(0.001).back(), 1 + bank) << "mode " << mode;
    }
    Write({{0x86, 1}});
    EXPECT_EQ(PeakOf(Hear(0.001)), 0);
}

TEST_F(SegaPcm, SilentChannelsStillReachTheirEnd) {
    rom.resize(0x100);
    for (const bool muted : {true, false}) { // or else beyond the ROM
        // The zero bytes would be loud, so silence comes from the mute or from bank 1, which lies
        // past the 256 bytes. The end at 0xFF is due after 255 / 15,700 s, or 16.2 ms, between the
        // two looks.
        Fresh({{6, 0}, {0x86, muted ? 0x00 : 0x10}});
        if (muted)
            Mute(9);
        EXPECT_EQ(PeakOf(Hear(0.015)), 0);
        EXPECT_FALSE(HasStopped());
        Render(0.002);
        EXPECT_TRUE(HasStopped());
    }
}

} // namespace
} // namespace vorna::test
