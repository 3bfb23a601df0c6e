#pragma once

#include "sound/chip.h"
#include "sound/fm/delta_t_decoder.h"

namespace vorna {

// The Y8950's ADPCM channel, playing from ROM.
class CDeltaTChannel {
public:
    void SetRom(SampleRom rom) { m_rom = rom; }

    // In units of 32 bytes.
    void SetStartAddress(int address) { m_nStart = address << 5; }
    void SetStopAddress(int address) { m_nEnd = address << 5 | 31; }

    void Start(bool repeats);

    // Fills the output for as long as the sample lasts, at `step` 65536ths of a nibble a frame. False when it has
    // ended.
    bool Play(StreamBuffer output, int step, int volume);

private:
    bool Advance();

    SampleRom m_rom;
    u32 m_nStart = 0;
    u32 m_nEnd = 0;
    bool m_bRepeat = false;
    u32 m_nNibble = 0;
    int m_nFraction = 0; // of a nibble, in 16 bits
    DeltaTDecoder m_decoder;
};

} // namespace vorna
