#pragma once

#include "boards/sega/opm_on_ports.h"

namespace vorna {

// System 16 and its kin: a Z80 with a YM2151, and the command on port C0.
class CBoardSystem16 : public CBoardOpmOnPorts<CBoardFrame> {
public:
    using CBoardOpmOnPorts::CBoardOpmOnPorts;

protected:
    static constexpr int kClock = 4'000'000; // of the Z80 and the YM2151
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kCommandPort = 0xC0;
    static constexpr int kLatch = 0xE800; // the command again
};

} // namespace vorna
