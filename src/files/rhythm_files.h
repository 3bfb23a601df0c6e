#pragma once

// The drum recordings of the OPL engine with sampled rhythm.

#include "common/message_sink.h"
#include "sound/opl/rhythm_sample.h"

#include <filesystem>
#include <optional>
#include <span>

namespace vorna {

// Nothing unless the bytes are a whole SAM file.
std::optional<RhythmSample> ParseRhythmSample(std::span<const u8> file);

// From samples/ym3812 in the program's folder. A drum whose file is missing or bad gets a message line and is silent.
RhythmSamples OPL_LoadRhythmSamples(const std::filesystem::path& programFolder, CMessageSink& messages);

} // namespace vorna
