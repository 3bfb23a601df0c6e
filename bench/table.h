#pragma once

namespace vorna::bench {

// What the player renders at a time with its default settings.
inline constexpr int kBlockFrames = 705;

// Runs the built-in workloads and prints a line for each, with a checksum of its sound. False if one of them did not
// start, or was not busy on every voice.
bool PrintTable();

} // namespace vorna::bench
