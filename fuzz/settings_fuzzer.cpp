// The input is a settings file.

#include "fuzzer.h"

#include "app/settings_file.h"

namespace vorna::fuzz {

namespace {

// A new file has every setting, so two are equal if their new files are.
std::string NewFile(const StoredSettings& settings) {
    return FormatSettings(settings, "");
}

} // namespace

void TryInput(std::span<const u8> input) {
    const StoredSettings settings = ParseSettings(AsText(input), false);
    assert(InRange(settings.player.SamplingRate, kMinSamplingRate, kMaxSamplingRate));
    assert(InRange(settings.player.WaveBufTime, kMinWaveBuf, kMaxWaveBuf));
    assert(InRange(settings.player.WaveBufBlock, kMinWaveBuf, kMaxWaveBuf));

    // Saving over the old file loses no setting, and saving again changes nothing.
    const std::string saved = FormatSettings(settings, AsText(input));
    const StoredSettings reread = ParseSettings(saved, false);
    assert(NewFile(reread) == NewFile(settings));
    assert(FormatSettings(reread, saved) == saved);
}

} // namespace vorna::fuzz
