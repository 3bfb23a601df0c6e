/*
 * Routes reads of port 1 and writes to ports 0 and 1 to the YM2151, and keeps the other ports in
 * m_pPorts. A board must set m_pOpm in Init, before the Z80 uses them.
 */
#pragma once

#include "boards/frame.h"

namespace vorna {

// Gives a board a YM2151 on ports 0 and 1.
template <typename Board>
class CBoardOpmOnPorts : public Board {
public:
    using Board::Board;

protected:
    int PortRead(int port) override {
        port &= 0xFF;
        return port == 0x01 ? m_pOpm->ReadStatus() : this->m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(*m_pOpm, port, value);
        }
        this->m_pPorts[port] = value;
    }

    Chips<CFmOPM> m_pOpm;
};

} // namespace vorna
