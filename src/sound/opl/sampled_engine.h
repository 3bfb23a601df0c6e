#pragma once

#include "sound/opl/engine.h"
#include "sound/opl/rhythm_sample.h"

#include <memory>

namespace vorna {

// The engine whose drums are recordings. Its envelopes are straight lines in time, which it evaluates once for each
// render, and each channel's output passes through an exponential curve.
std::unique_ptr<COplEngine> OPLF_Create(int clock, int rate, RhythmSamples drums);

} // namespace vorna
