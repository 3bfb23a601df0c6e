#pragma once

// What all of Taito's boards have in common.

#include "boards/mapped_fm.h"

namespace vorna {

// Most of the sound programs stay mute until they have had this command.
constexpr int kEnableSound = 0xEF;

// A program that is banked lies above the CPU's own 64 KB.
constexpr int kProgramRom = 0x10000;
constexpr int kSampleRom = 0x20000;

} // namespace vorna
