#pragma once

#include "boards/taito/taito.h"

namespace vorna {

// A command waits in a latch, and its NMI for as long as the sound program holds it off. The FM timers raise IRQ.
class CBoardGatedNmi : public CBoardMappedOpn {
public:
    using CBoardMappedOpn::CBoardMappedOpn;

protected:
    void MapLatch(int address) {
        m_nLatchAddress = address;
        m_nNmiTimer = m_pHost->AddDeferredIrq(0, IRQKIND_NMI);
        WireFmIrq(IRQKIND_IRQ);
    }

    void HoldNmi(bool hold) { m_pHost->HoldDeferredIrq(m_nNmiTimer, hold); }

private:
    void WriteCommand(int code) override {
        m_pMemory[m_nLatchAddress] = code;
        m_pHost->TriggerDeferredIrq(m_nNmiTimer);
    }

    int m_nLatchAddress = 0;
    int m_nNmiTimer = 0;
};

} // namespace vorna
