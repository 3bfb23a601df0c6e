/*
 * Starts voices on a small ROM made for each test and compares the samples heard with values
 * worked out by hand. Play fills a voice's registers and starts it, Fresh builds the chip from the
 * current rom, and Hear, Steps and FrameAfter deliver the outcome. A test therefore fills rom
 * before it calls Fresh. Playback rate, loops, address wiring, interpolation, levels and muting
 * are covered.
 */
#include "sound/pcm/c140.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

constexpr int kKey = 0x80;
constexpr int kLoop = 0x10;
constexpr int kCompressed = 0x08;

class C140 : public CChipTest<C140Chip> {
protected:
    struct Note {
        int voice = 0;
        int mode = kKey;
        int frequency = 0x2000;
        int start = 0; // with the bank
        int end = 0xFFFF;
        int loop = 0;
        int levels = 24; // the second sample's in the high byte; 24 plays linear bytes as they are
    };

    void Fresh(int bankMode = 3) {
        Build([&]() -> auto& { return host.AddC140(1, 8'000'000, rom, bankMode); });
        // Without the filters the bytes come out as plain steps, which can be compared exactly.
        host.SetFilterEnable(false);
    }

    void Play(const Note& note) {
        // Each voice has 16 registers, and a word goes in with its high byte at the even address.
        const int base = 16 * note.voice;
        for (const auto& [reg, word] :
             Writes{{0, note.levels}, {2, note.frequency}, {6, note.start}, {8, note.end}, {10, note.loop}}) {
            C140_WriteReg(*chip, base + reg, word >> 8);
            C140_WriteReg(*chip, base + reg + 1, word);
        }
        C140_WriteReg(*chip, base + 4, note.start >> 16);
        // The mode comes last, because its key bit starts the note with the registers as they are
        // by then.
        C140_WriteReg(*chip, base + 5, note.mode);
    }
};

TEST_F(C140, HalfFrequencyPlaysAtTheSampleRate) {
    rom = SquareBytes(0x10000, 64, 0x40, 0xC0);
    Fresh();
    Play({.voice = 23, .frequency = 0x8000});
    // The wave is 64 bytes long, so pitch times 64 is the number of bytes played in a second,
    // about 21390.
    EXPECT_NEAR(PitchOf(Hear(0.5)) * 64, 8e6 / 374, 10);
    Play({.voice = 23, .frequency = 0});
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

TEST_F(C140, PlaysLinearAndCompressedBytesToTheEndOrInALoop) {
    rom = {9, 9, 0x0F, 0x7B, 0x87, 9};
    // The byte at the start address is not heard and the one at the end address is not reached: 1
    // to 5 plays bytes 2, 3 and 4. A loop, however, resumes with the byte at the loop address
    // itself.
    const std::pair<Note, Samples> cases[] = {
        {{.start = 1, .end = 5}, {0, 0x0F, 0x7B, -0x79, 0}},
        {{.mode = kKey | kLoop, .start = 1, .end = 5, .loop = 3}, {0, 0x0F, 0x7B, -0x79, 0x7B, -0x79}},
        {{.mode = kKey | kCompressed, .start = 2, .end = 5, .levels = 240}, {96, 90, -1536, 0}}, // 3/4 of each
        {{.mode = kKey | kLoop, .start = 4, .end = 8, .loop = 4}, {0, 9, 0, -0x79, 9, 0}},       // beyond the ROM
    };
    for (const auto& [note, steps] : cases) {
        Fresh();
        Play(note);
        EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(steps));
        // Clearing the key bit silences the voice, even in the middle of a loop.
        C140_WriteReg(*chip, 5, note.mode & ~kKey);
        EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    }
}

TEST_F(C140, BankModesWireTheAddress) {
    const std::tuple<int, int, int> cases[] = {
        {0, 0x071234, 0x0F1234}, {0, 0x391234, 0x111234}, {1, 0x1F1234, 0x0F1234}, {1, 0x201234, 0x101234},
        {2, 0x131234, 0x071234}, {2, 0x041234, 0x081234}, {2, 0x281234, 0x101234}, {2, 0x241234, 0x181234},
    };
    for (const auto& [mode, address, offset] : cases) {
        rom.assign(0x200000, 0);
        // One past the start, where the first audible byte lies. All else is zero, so a wrong
        // address gives silence.
        rom[offset + 1] = 77;
        Fresh(mode);
        Play({.start = address});
        EXPECT_EQ(PeakOf(Hear(0.001)), 77) << std::hex << "mode " << mode << ", address " << address;
    }
}

TEST_F(C140, InterpolatesWithTheFilters) {
    rom = {0, 8, 0};
    Fresh();
    host.SetFilterEnable(true);
    // At 1/32 of a byte per chip sample, the line from 0 to 8 is slow enough to pass through every
    // whole number. The note ends at the third byte, before the way down.
    Play({.frequency = 0x400, .end = 2});
    EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0));
}

TEST_F(C140, LoudVoicesClipAndEachCanBeMuted) {
    rom = Bytes(1000, 0x80);
    Fresh();
    // The high byte 0xFF is the left level: -128 * 255 / 24 = -1360. The low byte 0x18 is 24 and
    // leaves -128 on the right. 24 voices make -32640, which still just fits.
    for (int voice = 0; voice < 24; ++voice)
        Play({.voice = voice, .levels = 0xFF18});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{.left = 24 * -1360, .right = 24 * -128}));
    Mute(17);
    EXPECT_EQ(FrameAfter(0.001).right, 23 * -128);

    // Compressed bytes at the highest levels take the sum past 16 bits, so both sides must stop at
    // 32767.
    rom.assign(rom.size(), 0x7F);
    for (int voice = 0; voice < 24; ++voice)
        Play({.voice = voice, .mode = kKey | kCompressed, .levels = 0xFFFF});
    EXPECT_EQ(FrameAfter(0.001), (StereoFrame{32767, 32767}));
}

} // namespace
} // namespace vorna::test
