/*
 * Decodes one ADPCM sample from ROM at a variable pace, with Play adding up the step and calling
 * Advance for each whole nibble passed before it writes a frame.
 */
#include "sound/opl/delta_t.h"

namespace vorna {

void CDeltaTChannel::Start(bool repeats) {
    m_bRepeat = repeats;
    m_nNibble = m_nStart * 2;
    m_nFraction = 0;
    m_decoder = {};
}

bool CDeltaTChannel::Play(StreamBuffer output, int step, int volume) {
    for (s16& sample : output) {
        for (; m_nFraction >= 0x10000; m_nFraction -= 0x10000) {
            // The rest of the output stays untouched, so the caller has to clear it beforehand.
            if (!Advance())
                return false;
        }
        sample = m_decoder.signal * volume >> 8;
        m_nFraction += step;
    }
    return true;
}

bool CDeltaTChannel::Advance() {
    const u32 address = m_nNibble / 2;
    if (address >= m_nEnd) {
        m_nNibble = m_nStart * 2;
        return m_bRepeat;
    }
    if (address >= m_rom.size())
        return false;

    m_decoder.Decode(m_nNibble++ & 1 ? m_rom[address] & 15 : m_rom[address] >> 4);
    return true;
}

} // namespace vorna
