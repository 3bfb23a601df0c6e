#pragma once

#include "sound/chip.h"

namespace vorna {

// What makes the FM sound of an OPL chip. The timers, the status and the Y8950's ADPCM channel are no part of it.
class COplEngine {
public:
    virtual ~COplEngine() = default;

    virtual void WriteReg(u8 reg, u8 value) = 0;
    virtual void Update(StreamBuffer output) = 0;
    virtual void SetMuteMask(int mask) { m_nMuteMask = mask; }

protected:
    bool IsUnmuted(int channel) const { return Bit(m_nMuteMask, channel); }

private:
    int m_nMuteMask = kAllChannels;
};

} // namespace vorna
