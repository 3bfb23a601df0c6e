/*
 * Checks a player of two-byte samples: how words turn into levels, how long a sound lasts, and
 * that stopping or muting silences it.
 */
#include "sound/pcm/mulaw.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

using testing::ElementsAre;

class MuLaw : public CChipTest<MulawChip> {
protected:
    void Fresh() {
        Build([&]() -> auto& { return host.AddMuLawPcm(1, 20'000, rom); });
    }
};

TEST_F(MuLaw, WordsAreMantissaAndExponent) {
    rom = {0xFF, 0x1F, 0x10, 0xF0, 0xFF, 0xF0, 0x4F, 0x00, 0xC0, 0x00};
    Fresh();
    // The start is a byte address and may be odd. Four words follow it; the lone last byte makes
    // none, and the sound ends there although 100 words were asked for.
    MULAW_Play(*chip, 1, 100);
    EXPECT_THAT(Steps(Hear(0.01)), ElementsAre(1, 32640, -4, -16384, 0));
}

TEST_F(MuLaw, PlaysAtItsClockUntilStopped) {
    rom.resize(20'000);
    Fresh();
    MULAW_Play(*chip, 0, 5000);
    // 5,000 words at 20,000 a second last 0.25 s. The ROM is all zeros, so a zero word is itself
    // audible.
    EXPECT_NEAR(SecondsOfSound(Hear(0.5)), 0.25, 0.001);
    MULAW_Play(*chip, 0, 5000);
    MULAW_Stop(*chip);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    MULAW_Play(*chip, 0, 5000);
    Mute(0);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

} // namespace
} // namespace vorna::test
