/*
 * Builds small sample files and checks what the loader and the parser make of them. The first test
 * loads a folder with good, unusable and missing files and reads the samples and the log; the
 * second damages the header in one way at a time and expects ParseRhythmSample to refuse it.
 */
#include "files/rhythm_files.h"

#include "support/message_log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;

// Four bytes of sound at 8000 Hz and half volume.
std::vector<u8> SamFile(u8 resolution) {
    return {'S', 'A', 'M', 'P', 4, 0, 0, 0, 0x40, 0x1F, 0, 0, resolution, 127, 0, 0, 0x10, 0x80, 0x00, 0x7F};
}

TEST(RhythmFiles, AreScaledByTheirVolumeAndReportedWhenUnusable) {
    const CTempFolder folder;
    folder.Write("Samples/YM3812/BASSDRUM.SAM", SamFile(8));
    folder.Write("Samples/YM3812/snardrum.sam", SamFile(16));
    folder.Write("Samples/YM3812/hihat.sam", SamFile(0));
    const auto bad = folder.Write("Samples/YM3812/tomtom.sam", "a text that is long enough");

    MessageLog log;
    const RhythmSamples drums = OPL_LoadRhythmSamples(folder.Path(), log);
    EXPECT_EQ(drums[0].frequency, 8000);
    // A volume of 127 halves the 16-bit value: the 8-bit sample 0x10 becomes 16 * 256 / 2 = 2048.
    // At 16 bits the same four bytes are two little-endian samples, 0x8010 and 0x7F00, halved to
    // -16376 and 16256.
    EXPECT_THAT(drums[0].data, ElementsAre(2048, -16384, 0, 16256));
    EXPECT_THAT(drums[1].data, ElementsAre(-16376, 16256));
    EXPECT_TRUE(drums[2].data.empty() && drums[3].data.empty());
    // No other file here is usable, yet this entry must hold the snare drum's samples.
    EXPECT_EQ(drums[4].data, drums[1].data);
    // The file with resolution 0 adds no line.
    EXPECT_THAT(log.lines, ElementsAre("[" + bad.string() + "] is not SAM file.",
                                       "[" + (bad.parent_path() / "topcmbal.sam").string() + "] is not loaded."));
    EXPECT_FALSE(log.shown);
}

TEST(RhythmFiles, BadHeadersAreRefused) {
    // A wrong magic; a length of 0, beyond the end or negative; a negative frequency.
    for (const auto& [offset, value] : {std::pair{3, int{'p'}}, {4, 0}, {4, 5}, {7, 0x80}, {11, 0x80}}) {
        std::vector<u8> file = SamFile(8);
        file[offset] = value;
        EXPECT_FALSE(ParseRhythmSample(file)) << offset;
    }
    std::vector<u8> file = SamFile(8);
    // Thirteen bytes end inside the header, just before the volume.
    EXPECT_FALSE(ParseRhythmSample(std::span(file).first(13)));
    // These are the nonzero bytes of the frequency, which becomes 0.
    file[8] = file[9] = 0;
    EXPECT_FALSE(ParseRhythmSample(file));
}

} // namespace
} // namespace vorna::test
