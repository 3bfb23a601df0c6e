#pragma once

#include "sound/opl/engine.h"

#include <memory>

namespace vorna {

// The engine that works as the chip does: in integers, on tables of logarithms, with drums made of operators and noise.
// Only the YM3812 has waveforms other than the sine.
std::unique_ptr<COplEngine> OPL_Create(bool hasWaveforms, int clock, int rate);

} // namespace vorna
