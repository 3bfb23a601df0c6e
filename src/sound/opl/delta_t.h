#pragma once

#include "sound/chip.h"

namespace vorna {

// The Y8950's ADPCM channel, playing from ROM.
struct Y8950DeltaT {
    void Start(bool repeats);

    // Fills the output for as long as the sample lasts. False when it has ended.
    bool Play(StreamBuffer output, int step, bool unmuted);

    SampleRom rom;
    u32 start = 0; // byte addresses
    u32 end = 0;
    int volume = 0;

private:
    bool Advance();

    bool m_bRepeat = false;
    u32 m_nNibble = 0;
    int m_nFraction = 0; // of a nibble, in 16 bits
    int m_nSignal = 0;
    int m_nDelta = 0;
};

} // namespace vorna
