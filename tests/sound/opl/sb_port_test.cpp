/*
 * Checks the queue that takes register writes to a sound card, first through the SBPort functions
 * and then through a chip that uses them. Writes enter the queue at once, SBPort_MarkBlock closes
 * a block of them, and SBPort_Flush sends those that have waited long enough. Card takes the place
 * of the hardware and records what arrives and how many port reads came before it. The ports must
 * be in place before SBPort_Open and stay until after SBPort_Close.
 */
#include "sound/opl/sb_port.h"

#include "opl_rig.h"
#include "platform/io_ports.h"

#include <gmock/gmock.h>
#include <thread>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBase = 0x220;

// A register of the second bank has bit 8 set.
using Sent = std::vector<std::pair<int, int>>;

// Stands in for the ports of a sound card.
struct Card final : CIoPorts {
    u8 In(u16 port) override {
        EXPECT_EQ(port, 0x80);
        // The value read is of no use; the reads only pass time, so their number is the length of
        // the wait.
        ++reads;
        return 0;
    }
    void Out(u16 port, u8 value) override {
        waits.push_back(std::exchange(reads, 0));
        if (port == kBase || port == kBase + 2) {
            // The port's distance of 2 becomes bit 8: value 0x21 at port 0x222 gives 0x121. The
            // data port must then belong to the same bank.
            address = (port - kBase) << 7 | value;
        } else {
            EXPECT_EQ(port, kBase + (address >> 8) * 2 + 1);
            sent.emplace_back(address, value);
        }
    }

    int reads = 0;
    int address = 0;
    std::vector<int> waits; // reads before each output
    Sent sent;
};

class SbPort : public testing::Test, public COplRig {
protected:
    SbPort() {
        auto ports = std::make_unique<Card>();
        // The pointer is taken before ownership moves away. It is valid only until SetIoPorts is
        // called again.
        card = ports.get();
        SetIoPorts(std::move(ports));
        SBPort_Open(4, kBase);
        settings.OPLSoftEmu = 0;
    }
    ~SbPort() override {
        SBPort_Close();
        SetIoPorts(nullptr);
    }

    Sent Tick(int blocks = 1, bool mute = false) {
        for (int i = 0; i < blocks; ++i) {
            // The flush comes before the mark, so writes made since the last tick belong to a
            // block that is still open.
            SBPort_Flush(mute);
            SBPort_MarkBlock();
        }
        return std::exchange(card->sent, {});
    }
    Sent Drain() { return Tick(4); }

    Sent SentFor(Writes writes) {
        Drain();
        Write(writes);
        return Drain();
    }

    Card* card = nullptr;
};

TEST_F(SbPort, WritesWaitAsLongAsTheOutputRing) {
    SBPort_Write(0, 0x20, 1);
    EXPECT_THAT(Tick(), IsEmpty());
    SBPort_Write(1, 0x21, 2);
    SBPort_Write(2, 0x22, 3); // no such bank
    EXPECT_THAT(Tick(), IsEmpty());
    // The first write goes out on the third tick after it. The second was made one tick later and
    // follows one tick later.
    EXPECT_EQ(Tick(), (Sent{{0x20, 1}}));
    EXPECT_EQ(Tick(), (Sent{{0x121, 2}}));
    EXPECT_THAT(Drain(), IsEmpty());
}

TEST_F(SbPort, ChangesOfKeysGetALongWait) {
    for (const auto& [reg, value] : Sent{{0xB1, 0x20}, {0xB1, 0x21}, {0xB1, 0}, {0xBD, 0}, {0xBD, 0x30}, {0xB9, 0x20}})
        SBPort_Write(0, reg, value);
    Drain();
    // Each write makes two outputs, address and data. The 85 reads come before the address when a
    // key bit changes: 0xB1 on, 0xB1 off and the drum in 0xBD. 0xB9 lies beyond the nine channels
    // and gets the short wait.
    EXPECT_THAT(card->waits, ElementsAre(85, 4, 4, 4, 85, 4, 4, 4, 85, 4, 4, 4));
}

TEST_F(SbPort, WritesAreLostWhenMutedClosedOrTooMany) {
    SBPort_Write(0, 0x20, 1);
    EXPECT_THAT(Tick(4, true), IsEmpty());
    SBPort_Close();
    SBPort_Write(0, 0x20, 2);
    EXPECT_THAT(Drain(), IsEmpty());

    SBPort_Open(4, kBase);
    for (int i = 0; i < 70'000; ++i)
        SBPort_Write(0, 0x20, i);
    const Sent sent = Drain();
    // The queue holds 65535 writes and refuses later ones, so the last to arrive is number 65534,
    // whose low byte is 0xFE.
    ASSERT_EQ(sent.size(), 0xFFFFU);
    EXPECT_EQ(sent.back().second, 0xFE);
}

TEST_F(SbPort, AnotherThreadMayWriteWhileTheQueueDrains) {
    std::jthread writer([] {
        for (int i = 0; i < 2000; ++i)
            SBPort_Write(0, 0x20, i);
    });
    // How many arrive early depends on the threads; only the sum is certain, once the writer has
    // been joined.
    const std::size_t early = Tick(2000).size();
    writer.join();
    EXPECT_EQ(early + Drain().size(), 2000U);
}

TEST_F(SbPort, CardIsResetBeforeAndAfterATitle) {
    settings.OPLVolAdj = 0;
    Fresh();
    const Sent reset = Drain();
    // Eight writes of setup, then for each of the two banks five groups of 22 operator registers,
    // three of 9 channel registers and one more.
    ASSERT_EQ(reset.size(), 8U + 2 * (5 * 22 + 3 * 9 + 1));
    EXPECT_EQ(
        Sent(reset.begin(), reset.begin() + 10),
        (Sent{{4, 0x80}, {2, 0}, {3, 0}, {4, 0x60}, {1, 0x20}, {8, 0}, {0x105, 1}, {0x104, 0}, {0x20, 0}, {0x120, 0}}));
    EXPECT_THAT(reset, testing::Contains(std::pair(0x1C8, 0x30)));

    // The timers and the ADPCM registers stay behind.
    EXPECT_EQ(SentFor({{2, 1}, {4, 1}, {8, 0xFF}, {9, 1}, {0x43, 5}, {0x63, 0xF0}, {0xC0, 0xCE}, {0xB0, 0x32}}),
              (Sent{{8, 0xC0}, {0x43, 5}, {0x63, 0xF0}, {0xC0, 0x3E}, {0xB0, 0x32}}));
    // The card plays the note, so the chip adds nothing to the rendered sound.
    EXPECT_EQ(PeakOf(Listen()), 0);
    chip->SetSpeakers(1);
    // The speaker bits are put in by the chip: 0x10 for this setting, where 0x30 stood for both
    // sides.
    EXPECT_EQ(SentFor({{0xC8, 1}}), (Sent{{0xC8, 0x11}}));

    host.Shutdown();
    EXPECT_EQ(Drain(), reset);
}

TEST_F(SbPort, ChipsStayInSoftwareWithoutPortsOrWhenAsked) {
    settings.OPLSoftEmu = 2;
    EXPECT_NEAR(PitchOf(PlayNote()), 440, 1);
    EXPECT_THAT(Drain(), IsEmpty());

    settings.OPLSoftEmu = 0;
    SetIoPorts(nullptr);
    EXPECT_NEAR(PitchOf(PlayNote()), 440, 1);
}

TEST_F(SbPort, FrequenciesAreRescaledForTheCardsClock) {
    Fresh({}, 4'000'000);
    chip->SetFrequencyRescale(true);
    Write({{0xA2, 0xFF}});
    // 1023 * 4000000 / 3579545 is 1143, too large for ten bits. Half of it, 571, goes with block 5
    // instead of 4. Both registers are sent, since the low byte changes too.
    EXPECT_EQ(SentFor({{0xB2, 0x33}}), (Sent{{0xA2, 571 & 0xFF}, {0xB2, 0x20 | 5 << 2 | 571 >> 8}}));
    // With the key up and the block already at 7, the number passes unchanged.
    EXPECT_EQ(SentFor({{0xB2, 0x1F}}), (Sent{{0xA2, 0xFF}, {0xB2, 0x1F}}));
}

TEST_F(SbPort, VolumeAndMutingActOnTheOperatorsThatAreHeard) {
    Fresh();
    chip->SetMasterLevel(128);
    // The volume adds 18 steps to the carriers: 0x85 keeps its upper bits and goes from level 5 to
    // 23, while 50 + 18 stops at 63. The modulator at 0x40 is not heard itself and keeps its
    // level.
    EXPECT_EQ(SentFor({{0x40, 0x85}, {0x43, 0x85}, {0x44, 50}}), (Sent{{0x40, 0x85}, {0x43, 0x85 + 18}, {0x44, 63}}));
    // The additive bit makes the modulator audible, so its level has to be sent again with the
    // volume in it.
    EXPECT_EQ(SentFor({{0xC0, 1}}), (Sent{{0xC0, 0x31}, {0x43, 0x85 + 18}, {0x40, 0x85 + 18}}));
    // In rhythm mode operators 0x51 to 0x55 are heard by themselves. 0x50 still only modulates, so
    // its 1 goes out as written.
    EXPECT_EQ(SentFor({{0xBD, 0x20}, {0x50, 1}}),
              (Sent{{0x53, 18}, {0x54, 18}, {0x51, 18}, {0x55, 18}, {0x52, 18}, {0xBD, 0x20}, {0x50, 1}}));

    host.SetChipChannelMask(0, 0, 1);
    // Muting sets the six level bits to 63 and keeps the upper two, which turns 0x85 into 0xBF.
    EXPECT_THAT(Drain(), testing::IsSupersetOf(Sent{{0x40, 0xBF}, {0x43, 0xBF}, {0x45, 18}}));
    host.SetMasterVolume(0);
    EXPECT_THAT(Drain(), testing::IsSupersetOf(Sent{{0x45, 63}, {0x42, 0}}));
}

} // namespace
} // namespace vorna::test
