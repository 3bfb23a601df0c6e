#pragma once

#include "boards/frame.h"

namespace vorna {

// SNK's boards of the eighties: a Z80 and chips of the OPL family, all on one clock.
class CBoardSnkOpl : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kClock = 4'000'000;
    static constexpr int kSampleRom = 0x10000;

    // The sound program needs this before it plays anything, and again after a stop.
    static constexpr int kEnable = 0x0D;

    void QueueEnables() {
        for (int i = 0; i < 4; ++i)
            m_pHost->QueueCommand(kEnable);
    }

private:
    void Stop() override {
        m_pHost->QueueCommand(m_nStopCode);
        QueueEnables();
    }
};

} // namespace vorna
