#pragma once

// What every sound chip has to do with the world around it.

#include "common/player_settings.h"
#include "common/types.h"

#include <span>

namespace vorna {

// No render asks a chip for more than a second of sound.
inline constexpr int kMaxRenderFrames = kMaxSamplingRate;

// Where a chip renders to, from the start at every call. A stereo stream holds pairs: the even samples reach the right
// output and the odd ones the left.
using StreamBuffer = std::span<s16>;

// A chip's sample memory: from its first byte to the end of the board's image.
using SampleRom = std::span<const u8>;

// A set bit of a chip's channel mask lets that channel sound. A muted channel keeps running.
inline constexpr int kAllChannels = -1;

enum ChipEventCode {
    CHIP_EVENT_AY_PORT = 0,          // direction, port, value
    CHIP_EVENT_FM_PORT = 1,          // the same for the SSG's ports of an OPN chip and the YM2151's CT lines
    CHIP_EVENT_DAC_TICK = 13,        // a sample period has passed
    CHIP_EVENT_FM_IRQ = 20,          // a timer requests an interrupt
    CHIP_EVENT_UPD7759_REQUEST = 40, // a chip in slave mode wants its next byte
    CHIP_EVENT_MSM5205_VCK = 42,     // a chip that the board feeds wants its next nibble
    CHIP_EVENT_K007232_PORT = 51,    // port is the register; value
};

enum PortDirection { PORT_READ = 0, PORT_WRITE = 1 };
enum ChipPort { PORT_A = 0, PORT_B = 1 };

struct ChipEvent {
    ChipEventCode code = CHIP_EVENT_AY_PORT;
    PortDirection direction = PORT_READ;
    int port = PORT_A;
    int value = 0;
};

// What a chip's output pins are wired to: the board.
class CChipListener {
public:
    using Event = vorna::ChipEvent;

    // The answer is the value read for a port read, and means nothing otherwise.
    virtual int ChipEvent(int chip, const Event& event) = 0;

protected:
    ~CChipListener() = default;
};

} // namespace vorna
