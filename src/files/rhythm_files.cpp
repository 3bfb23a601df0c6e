/*
 * Turns SAM files into drum samples scaled by the volume in their header. The loader resolves each
 * drum's path, reads the whole file and hands it to the parser, which checks the header before it
 * touches the samples. A failure at either step becomes a message and an empty sample, so one bad
 * drum does not stop the others.
 */
#include "files/rhythm_files.h"

#include "common/text.h"
#include "files/little_endian.h"
#include "files/user_files.h"
#include "platform/paths.h"

#include <algorithm>

namespace vorna {

namespace {

// The header of a SAM file. It begins with four capital letters, and the signed samples follow it.
enum HeaderOffset { SAM_LENGTH = 4, SAM_FREQUENCY = 8, SAM_RESOLUTION = 12, SAM_VOLUME = 13, SAM_DATA = 16 };

// Needs at least four bytes; the parser checks the size first.
bool HasMagic(std::span<const u8> file) {
    return std::ranges::all_of(file.first(SAM_LENGTH), [](u8 letter) { return InRange(letter, 'A', 'Z'); });
}

RhythmSample OPL_LoadSample(const std::filesystem::path& path, CMessageSink& messages) {
    const auto file = ReadWholeFile(path);
    if (!file) {
        messages.AddMessage(Format("[%s] is not loaded.", path.c_str()), false);
        return {};
    }
    auto sample = ParseRhythmSample(*file);
    if (!sample) {
        messages.AddMessage(Format("[%s] is not SAM file.", path.c_str()), false);
        return {};
    }
    return std::move(*sample);
}

} // namespace

std::optional<RhythmSample> ParseRhythmSample(std::span<const u8> file) {
    if (file.size() < SAM_DATA || !HasMagic(file))
        return std::nullopt;
    const s32 length = LoadLittleEndian<s32>(file, SAM_LENGTH);
    RhythmSample sample{.frequency = LoadLittleEndian<s32>(file, SAM_FREQUENCY)};
    // The length is signed and counts bytes, so a negative one is refused here, before it can
    // become a huge span size. Bytes after the stated length are ignored.
    if (length <= 0 || length > std::ssize(file) - SAM_DATA || sample.frequency <= 0)
        return std::nullopt;

    const auto bytes = file.subspan(SAM_DATA, length);
    const bool eightBit = file[SAM_RESOLUTION] == 8;
    const int gain = file[SAM_VOLUME] + 1;
    sample.data.resize(eightBit ? length : length / 2);
    // The shift applies to 16-bit samples alone. Volume 255 makes the gain 256: a 16-bit sample
    // stays as it is, and an 8-bit -128 becomes -32768.
    for (std::size_t i = 0; i < sample.data.size(); ++i)
        sample.data[i] = eightBit ? gain * static_cast<s8>(bytes[i]) : gain * LoadLittleEndian<s16>(bytes, 2 * i) >> 8;
    return sample;
}

RhythmSamples OPL_LoadRhythmSamples(const std::filesystem::path& programFolder, CMessageSink& messages) {
    const auto folder = ResolvePath("samples/ym3812", programFolder);
    const auto load = [&](const char* name) { return OPL_LoadSample(ResolvePath(name, folder), messages); };
    return {load("bassdrum.sam"), load("snardrum.sam"), load("tomtom.sam"), load("topcmbal.sam"), load("hihat.sam")};
}

} // namespace vorna
