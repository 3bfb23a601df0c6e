#include "sound/adpcm/upd7759.h"

#include "support/chip_rig.h"

namespace vorna::test {
namespace {

class Upd7759 : public CChipTest<UPD7759Chip> {
protected:
    void Fresh(bool slave = false) {
        Build([&]() -> auto& { return host.AddUPD7759(1, 640'000, slave); });
        UPD7759_SetRom(*chip, rom);
    }

    // Sample 1 begins at 0x20, and the table gives it 1000 bytes.
    void MakeRom(int header, const Bytes& data) {
        rom = {1, 0, 0, 0, 0, 0x00, 0x08, 0x00, 0x10, 0x02, 0x04};
        rom.resize(0x24);
        rom[0x20] = 0x5F; // the first byte is never a header
        rom[0x23] = header;
        for (const u8 byte : data)
            rom.push_back(byte);
    }

    void StartSample(int number) {
        UPD7759_SetSampleNumber(*chip, number);
        UPD7759_SetStartPin(*chip, 0);
        UPD7759_SetStartPin(*chip, 1);
    }
};

// Nibbles 7, 0, F and 0 meet steps of 1536, 1176, 864 and 600, and the signal keeps three quarters each time.
const Bytes kData = {0x70, 0xF0};
const Samples kSignal = {0, 2880, 2307, 110, 157};

TEST_F(Upd7759, DecodesFromItsRomAsFarAsThatGoes) {
    MakeRom(0x53, kData);
    Fresh();
    StartSample(1);
    EXPECT_THAT(Steps(Hear(0.01)), BeginsWith(kSignal));
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
}

TEST_F(Upd7759, HeaderGivesTheRate) {
    for (const auto& [header, hertz] : Writes{{0x53, 8000}, {0x59, 6038}, {0x5F, 5000}}) {
        MakeRom(header, Bytes(2000, 0x11));
        Fresh();
        StartSample(1);
        EXPECT_NEAR(SecondsOfSound(Hear(0.5)), 2000.0 / hertz, 0.003) << "header " << header;
    }
}

TEST_F(Upd7759, PinsActOnTheirRisingEdges) {
    MakeRom(0x53, Bytes(2000, 0x11));
    Fresh();
    StartSample(2);
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
    UPD7759_SetSampleNumber(*chip, 1);
    UPD7759_SetStartPin(*chip, 1);
    EXPECT_FALSE(UPD7759_IsIdle(*chip)) << "a refused start leaves the line low";

    UPD7759_SetResetPin(*chip, 1);
    UPD7759_SetStartPin(*chip, 1);
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
    StartSample(1);
    UPD7759_SetResetPin(*chip, 1);
    Mute(0);
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
    EXPECT_FALSE(UPD7759_IsIdle(*chip));
}

TEST_F(Upd7759, NothingStartsWithoutARomOrAHeader) {
    Fresh();
    StartSample(0);
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
    MakeRom(0x00, kData);
    Fresh();
    StartSample(1);
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
}

// The search for the header starts after a sample's first byte and reads at most 256 bytes.
TEST_F(Upd7759, HeaderIsSoughtAmongASamplesFirstBytesOnly) {
    for (int place = 0x21; place <= 0x128; ++place) {
        MakeRom(0x00, Bytes(0x400, 0x11));
        rom[place] = 0x53;
        Fresh();
        StartSample(1);
        EXPECT_EQ(UPD7759_IsIdle(*chip), place > 0x120) << "header at " << place;
    }
}

// The sample's length comes from the table, so its rate shows which header was taken.
TEST_F(Upd7759, FirstHeaderGivesTheRate) {
    for (const auto& [first, second] : Writes{{0x21, 0x22}, {0x27, 0x28}, {0x28, 0x2F}, {0x2E, 0x11F}}) {
        MakeRom(0x00, Bytes(0x400, 0x11));
        rom[first] = 0x53;
        rom[second] = 0x59;
        Fresh();
        StartSample(1);
        EXPECT_NEAR(SecondsOfSound(Hear(0.5)), 2000.0 / 8000, 0.003) << "headers at " << first << " and " << second;
    }
}

// A blank ROM names sample 0 with nothing in it.
TEST_F(Upd7759, StartsOverABlankRomPlayNothing) {
    rom = Bytes(0x20000, 0);
    Fresh();
    for (int pulse = 0; pulse < 1000; ++pulse)
        StartSample(0);
    EXPECT_TRUE(UPD7759_IsIdle(*chip));
    EXPECT_EQ(PeakOf(Hear(0.01)), 0);
}

TEST_F(Upd7759, SlaveAsksForBytesUntilTheEndMark) {
    Bytes bytes = {0x00, 0xFF, 0x53, kData[0], kData[1]};
    bytes.resize(1000, 0xFF);
    bytes[998] = 0x00;
    Fresh(true);
    onChipEvent = [&](int, const ChipEvent& event) {
        EXPECT_EQ(event.code, CHIP_EVENT_UPD7759_REQUEST);
        UPD7759_WriteData(*chip, bytes.at(chipEvents.size() - 1));
        return 0;
    };
    StartSample(0);
    const Samples sound = Hear(0.5);
    EXPECT_THAT(Steps(sound), BeginsWith(kSignal));
    EXPECT_EQ(chipEvents.size(), bytes.size());
    EXPECT_NEAR(SecondsOfSound(sound), 1000 * (250 + 20) / 1e6, 0.004);
}

} // namespace
} // namespace vorna::test
