#pragma once

#include "workloads.h"

#include <span>

namespace vorna::bench {

// A zip archive of the files, deflated.
Bytes Zip(std::span<const RomFiles> roms);

} // namespace vorna::bench
