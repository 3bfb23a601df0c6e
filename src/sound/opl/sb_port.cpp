/*
 * Delays register writes for the SoundBlaster card by a number of rendered blocks, then sends them
 * through the I/O ports. SBPort_Write appends to a ring of writes, SBPort_MarkBlock notes how far
 * that ring has filled, and SBPort_Flush sends what lies before the next note in turn. One mutex
 * guards the queue and stays held through a flush with all its waits, so a writer can block that
 * long. It is not recursive, so no function here may be called with it held.
 */
#include "sound/opl/sb_port.h"

#include "platform/io_ports.h"
#include "sound/opl/registers.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace vorna {

using namespace opl;

namespace {

constexpr int kBanks = 2;

// Waits in microseconds. The long one lets the chip notice a change of a key bit before the next.
constexpr int kShortDelay = 2;
constexpr int kKeyDelay = 50;

struct PortWrite {
    u8 chip = 0;
    u8 reg = 0;
    u8 value = 0;
};

// The key bit that each channel was last sent during one flush.
using KeysSent = std::array<std::array<std::optional<bool>, kChannels>, kBanks>;

// Reading the diagnostic port takes one cycle of the bus, however fast the processor is.
void Delay(CIoPorts& ports, int microseconds) {
    // A read counts as 0.625 microseconds and one more covers the rounding: 2 microseconds take 4
    // reads, 50 take 81.
    for (int reads = microseconds * 8 / 5 + 1; reads > 0; --reads)
        ports.In(0x80);
}

class COplPortQueue {
public:
    // With 8 blocks the marks start at slot 6 and the flushes at slot 0. The first six flushes
    // therefore find a zero and send nothing, and the seventh reads the first mark.
    COplPortQueue(int blockCount, u16 port)
        : m_markers(std::max(blockCount, 2)), m_nMarkWrite(m_markers.size() - 2), m_nPortBase(port) {}

    void Write(PortWrite write) {
        // The 16-bit positions wrap by themselves over the 65536 entries. One entry stays free,
        // because equal positions mean an empty ring.
        if (static_cast<u16>(m_nHead + 1) != m_nTail)
            m_entries[m_nHead++] = write;
    }

    void MarkBlock() { NextMarker(m_nMarkWrite) = m_nHead; }

    // Without ports the writes are discarded.
    void Flush(CIoPorts* ports) {
        KeysSent keys;
        for (const u16 end = NextMarker(m_nMarkRead); m_nTail != end; ++m_nTail) {
            if (ports)
                Send(*ports, m_entries[m_nTail], keys);
        }
    }

private:
    u16& NextMarker(std::size_t& position) {
        return m_markers[std::exchange(position, (position + 1) % m_markers.size())];
    }

    bool ChangesKeys(PortWrite write, KeysSent& keys) {
        // This register holds the keys of all the drums, so any new value counts as a change. Its
        // last value outlives the flush, and discarded writes do not alter it.
        if (write.reg == REG_RHYTHM)
            return std::exchange(m_lastRhythm[write.chip], write.value) != write.value;
        if (!IsChannelRegister(write.reg, REG_KEY_BLOCK))
            return false;
        // An entry is empty until the channel's first key write of a flush, which therefore counts
        // as a change whatever its bit.
        const bool key = write.value & kKeyOn;
        return std::exchange(keys[write.chip][write.reg & 15], key) != key;
    }

    void Send(CIoPorts& ports, PortWrite write, KeysSent& keys) {
        if (ChangesKeys(write, keys))
            Delay(ports, kKeyDelay);
        // Bank 1 lies two ports above bank 0: with a base of 0x220 its address port is 0x222 and
        // its data port 0x223.
        const int addressPort = m_nPortBase + 2 * write.chip;
        Delay(ports, kShortDelay);
        ports.Out(addressPort, write.reg);
        Delay(ports, kShortDelay);
        ports.Out(addressPort + 1, write.value);
    }

    std::vector<PortWrite> m_entries = std::vector<PortWrite>(0x10000);
    u16 m_nHead = 0;
    u16 m_nTail = 0;

    std::vector<u16> m_markers; // the head at the start of each block
    std::size_t m_nMarkWrite;
    std::size_t m_nMarkRead = 0;

    u16 m_nPortBase;
    std::array<u8, kBanks> m_lastRhythm{};
};

std::mutex g_lock;
std::optional<COplPortQueue> g_queue;

void FillBothBanks(Register first, int count, int value) {
    for (int reg = first; reg < first + count; ++reg) {
        for (int chip = 0; chip < kBanks; ++chip)
            SBPort_Write(chip, reg, value);
    }
}

} // namespace

void SBPort_Open(int blockCount, u16 port) {
    const std::lock_guard guard(g_lock);
    g_queue.emplace(blockCount, port);
}

void SBPort_Close() {
    const std::lock_guard guard(g_lock);
    g_queue.reset();
}

void SBPort_Write(int chip, int reg, int value) {
    const std::lock_guard guard(g_lock);
    if (g_queue && InRange(chip, 0, kBanks - 1))
        g_queue->Write({static_cast<u8>(chip), static_cast<u8>(reg), static_cast<u8>(value)});
}

// Takes no lock itself, since SBPort_Write locks for each register.
void SBPort_ResetChips() {
    constexpr PortWrite kModes[] = {
        {0, REG_FLAG_CONTROL, 0x80},
        {0, REG_TIMER1, 0},
        {0, REG_TIMER2, 0},
        {0, REG_FLAG_CONTROL, 0x60},
        {0, REG_TEST, kWaveSelectEnable},
        {0, REG_MODE, 0},
        {1, 0x05, 1}, // two banks
        {1, 0x04, 0}, // of two-operator channels
    };
    for (const PortWrite& write : kModes)
        SBPort_Write(write.chip, write.reg, write.value);

    for (const Register row : {REG_AM_VIB_EG_KSR_MULTI, REG_KSL_TL, REG_AR_DR, REG_SL_RR})
        FillBothBanks(row, kOperatorOffsets, 0);
    FillBothBanks(REG_FNUMBER, kChannels, 0);
    FillBothBanks(REG_KEY_BLOCK, kChannels, 0);
    FillBothBanks(REG_RHYTHM, 1, 0);
    FillBothBanks(REG_FEEDBACK_CONNECTION, kChannels, 0x30); // to both speakers
    FillBothBanks(REG_WAVEFORM, kOperatorOffsets, 0);
}

void SBPort_Flush(bool mute) {
    const std::lock_guard guard(g_lock);
    if (g_queue)
        g_queue->Flush(mute ? nullptr : IoPorts());
}

void SBPort_MarkBlock() {
    const std::lock_guard guard(g_lock);
    if (g_queue)
        g_queue->MarkBlock();
}

} // namespace vorna
