#pragma once

#include "common/types.h"

#include <array>
#include <optional>

namespace vorna {

// Entries of the command queue that are no commands.
enum CommandMarker {
    CMDQ_CLEAR_BUSY = 0x7FFFFFFD,
    CMDQ_NOP = 0x7FFFFFFE, // a pause of one spacing
    CMDQ_STOP = 0x7FFFFFFF,
};

constexpr bool IsCommandMarker(int value) {
    return value >= CMDQ_CLEAR_BUSY;
}

// A queue of at most 1023 entries that drops what does not fit.
template <typename T>
class CRing {
public:
    int Size() const { return m_nSize; }
    void Clear() { m_nSize = 0; }

    bool Insert(int place, T value) {
        if (m_nSize == kSlots - 1)
            return false;
        for (int i = m_nSize++; i > place; --i)
            At(i) = At(i - 1);
        At(place) = value;
        return true;
    }
    void Push(T value) { Insert(m_nSize, value); }

    std::optional<T> Pop() {
        if (m_nSize == 0)
            return {};
        const T value = At(0);
        m_nFirst = (m_nFirst + 1) % kSlots;
        --m_nSize;
        return value;
    }

private:
    static constexpr int kSlots = 1024;

    T& At(int place) { return m_entries[(m_nFirst + place) % kSlots]; }

    std::array<T, kSlots> m_entries{};
    int m_nFirst = 0;
    int m_nSize = 0;
};

class CBoard;

// Carries commands from the user to the board, no faster than the game's main CPU would have sent them.
class CommandQueue {
public:
    void Push(int value);
    void SetSpacing(int ticks) { m_nSpacing = ticks; }

    // No entry is delivered while the start delay runs. The busy flag holds nothing back; it only tells that the
    // board's own start-up commands are not through.
    void SetStartDelay(int frames) { m_nStartDelay = frames; }
    void CountDownStartDelay(int frames) { m_nStartDelay = frames < m_nStartDelay ? m_nStartDelay - frames : 0; }
    void SetBusy(bool busy) { m_bBusy = busy; }
    bool IsIdle() const { return !m_bBusy && m_nStartDelay == 0; }

    // Lets time pass, and delivers one entry when more than the spacing has.
    void Dispatch(CBoard& board, int ticks) {
        if (m_nStartDelay == 0 && (m_nElapsed += ticks) > m_nSpacing) [[unlikely]]
            Deliver(board);
    }

private:
    void Deliver(CBoard& board);

    CRing<int> m_entries;
    int m_nSpacing = 1700;
    int m_nElapsed = 0;
    int m_nStartDelay = 0;
    bool m_bBusy = false;
    std::optional<int> m_stopCodes; // while the board's Stop runs: how many entries it has queued
};

// Taito's two-port latch between the main CPU and the sound CPU, which reads it a nibble at a time.
class CommLatch {
public:
    void Write(int value, int port);

    // Selects the status or a port for reading. A status selection may also hold (true) or release (false) the
    // latch's interrupt.
    std::optional<bool> WriteControl(int flags);
    int Read();

private:
    struct Port {
        int data = 0;
        int latched = 0;
        int nibblesRead = 0;
    };

    std::array<Port, 2> m_ports{};
    std::optional<int> m_selected; // none for the status
    int m_nStatus = 0;             // a bit for each port that holds an unread byte
};

} // namespace vorna
