/*
 * Paces commands on their way to the board, and hands bytes to the sound CPU in nibbles. While a
 * stop is delivered, the codes the board queues overtake waiting commands. Read returns the status
 * until WriteControl selects a port.
 */
#include "host/command_path.h"

#include "host/board.h"

namespace vorna {

// The codes that make up a stop go to the head of the queue: behind a waiting command they would silence its tune.
void CommandQueue::Push(int value) {
    if (!m_stopCodes)
        m_entries.Push(value);
    else if (m_entries.Insert(*m_stopCodes, value))
        ++*m_stopCodes;
}

void CommandQueue::Deliver(CBoard& board) {
    m_nElapsed = 0;
    switch (const int entry = m_entries.Pop().value_or(CMDQ_NOP)) {
    case CMDQ_NOP: break;
    case CMDQ_CLEAR_BUSY: m_bBusy = false; break;
    case CMDQ_STOP:
        m_stopCodes = 0;
        board.Stop();
        m_stopCodes.reset();
        break;
    default: board.WriteCommand(entry);
    }
}

void CommLatch::Write(int value, int port) {
    m_ports[port].data = value;
    m_nStatus |= 1 << port;
}

std::optional<bool> CommLatch::WriteControl(int flags) {
    if (Bit(flags, 2)) {
        m_selected.reset();
        return Bits(flags, 0, 2) ? std::optional<bool>(Bit(flags, 0)) : std::nullopt;
    }
    m_selected = Bit(flags, 1);
    Port& port = m_ports[*m_selected];
    // A byte written between the two nibble reads changes only data, so both nibbles belong to one
    // byte.
    port.latched = port.data;
    port.nibblesRead = 0;
    return {};
}

int CommLatch::Read() {
    if (!m_selected)
        return m_nStatus;

    Port& port = m_ports[*m_selected];
    if (port.nibblesRead == 2)
        return 0;
    if (port.nibblesRead == 1)
        m_nStatus &= ~(1 << *m_selected);
    // The low nibble comes first: 0xA5 reads as 5, then 10, then 0.
    return Bits(port.latched, 4 * port.nibblesRead++, 4);
}

} // namespace vorna
