// The input is a SAM file, which is then played as every drum.

#include "fuzzer.h"

#include "common/player_settings.h"
#include "files/rhythm_files.h"
#include "sound/opl/sampled_engine.h"

namespace vorna::fuzz {

void TryInput(std::span<const u8> input) {
    const auto sample = ParseRhythmSample(input);
    if (!sample)
        return;
    assert(sample->frequency > 0 && sample->data.size() < input.size());

    RhythmSamples drums;
    drums.fill(*sample);
    for (const int rate : {kMinSamplingRate, kMaxSamplingRate}) {
        const auto engine = OPLF_Create(3'579'545, rate, drums);
        engine->WriteReg(0xBD, 0x3F); // rhythm mode, and all five drums
        std::array<s16, 64> output;
        engine->Update(output);
        engine->Update(output);
    }
}

} // namespace vorna::fuzz
