#include "sound/opl/delta_t.h"

#include <algorithm>

namespace vorna {

namespace {

constexpr int kMinDelta = 127;
constexpr int kMaxDelta = 24576;

} // namespace

void Y8950DeltaT::Start(bool repeats) {
    m_bRepeat = repeats;
    m_nNibble = start * 2;
    m_nFraction = 0;
    m_nSignal = 0;
    m_nDelta = kMinDelta;
}

bool Y8950DeltaT::Play(StreamBuffer output, int step, bool unmuted) {
    const int level = unmuted ? volume : 0;
    for (s16& sample : output) {
        for (; m_nFraction >= 0x10000; m_nFraction -= 0x10000) {
            if (!Advance())
                return false;
        }
        sample = m_nSignal * level >> 8;
        m_nFraction += step;
    }
    return true;
}

bool Y8950DeltaT::Advance() {
    constexpr int kScale[] = {57, 57, 57, 57, 77, 102, 128, 153};

    const u32 address = m_nNibble / 2;
    if (address >= end) {
        m_nNibble = start * 2;
        return m_bRepeat;
    }
    if (address >= rom.size())
        return false;

    const int code = m_nNibble++ & 1 ? rom[address] & 15 : rom[address] >> 4;
    const int change = m_nDelta * (2 * (code & 7) + 1) / 8;
    m_nSignal = std::clamp(m_nSignal + (code & 8 ? -change : change), -32768, 32767);
    m_nDelta = std::clamp(m_nDelta * kScale[code & 7] / 64, kMinDelta, kMaxDelta);
    return true;
}

} // namespace vorna
