#include "sound/opl/opl.h"

#include "sound/opl/registers.h"

#include <algorithm>

namespace vorna {

using namespace opl;

namespace {

// The same bits of the flag control register mask the four flags.
enum StatusBit {
    STATUS_PCM_BUSY = 0x01,
    STATUS_BUF_RDY = 0x08,
    STATUS_EOS = 0x10,
    STATUS_TIMER2 = 0x20,
    STATUS_TIMER1 = 0x40,
    STATUS_IRQ = 0x80,
};
constexpr int kFlags = STATUS_TIMER1 | STATUS_TIMER2 | STATUS_EOS | STATUS_BUF_RDY;

// The Y8950's own registers. Those of 16 bits have their low byte first.
enum AdpcmRegister {
    REG_ADPCM_CONTROL = 0x07,
    REG_START_ADDRESS = 0x09,
    REG_STOP_ADDRESS = 0x0B,
    REG_DELTA_N = 0x10,
    REG_ADPCM_VOLUME = 0x12,
};

constexpr int kAdpcmChannel = 9;

// At the nominal clock.
constexpr int kTimer1Microseconds = 80;
constexpr int kTimer2Microseconds = 320;

} // namespace

void CFmOPL::InitChip(const FmSetup& setup, StreamBuffer buffer, std::unique_ptr<COplEngine> engine) {
    Init(setup);
    m_buffer = buffer;
    m_pEngine = engine ? std::move(engine) : std::make_unique<COplCardEngine>(setup.chipNumber, setup.clock, m_card);

    m_timerA.flagBit = STATUS_TIMER1;
    m_timerB.flagBit = STATUS_TIMER2;
    WriteTimer(m_timerA, 0, kTimer1Microseconds);
    WriteTimer(m_timerB, 0, kTimer2Microseconds);
    WriteAddress(REG_FLAG_CONTROL);
    WriteData(STATUS_EOS | STATUS_BUF_RDY);
}

void CFmOPL::AttachAdpcm(StreamBuffer buffer, SampleRom rom) {
    m_adpcmBuffer = buffer;
    m_adpcm.SetRom(rom);
}

void CFmOPL::WriteData(int data) {
    const u8 reg = m_nLatch;
    const u8 value = data;
    if (reg == REG_FLAG_CONTROL)
        return WriteFlagControl(value);

    m_regs[reg] = value;
    if (reg == REG_TIMER1)
        WriteTimer(m_timerA, value, kTimer1Microseconds);
    else if (reg == REG_TIMER2)
        WriteTimer(m_timerB, value, kTimer2Microseconds);
    else if (reg == REG_MODE)
        m_pEngine->WriteReg(reg, value & 0xC0); // the other bits describe the ADPCM memory
    else if (InRange(reg, REG_FLAG_CONTROL, REG_ADPCM_VOLUME))
        WriteAdpcm(reg, value);
    else
        m_pEngine->WriteReg(reg, value);
}

void CFmOPL::Update(int frames) {
    m_pEngine->Update(m_buffer.first(frames));
    if (!m_adpcmBuffer.empty())
        UpdateAdpcm(m_adpcmBuffer.first(frames));
}

void CFmOPL::SetMuteMask(int bits, int keep) {
    CFmInterface::SetMuteMask(bits, keep);
    m_pEngine->SetMuteMask(m_nMuteMask);
}

// The card takes the new level as it takes a new mask: by having all its operators' levels written again.
void CFmOPL::SetMasterLevel(int level) {
    m_card.masterLevel = level;
    m_pEngine->SetMuteMask(m_nMuteMask);
}

// ---- Timers and status ----

void CFmOPL::OnTimerOverflow(const FmTimer& timer) {
    RaiseFlag(timer.flagBit);
}

// A masked flag still shows in the status.
void CFmOPL::RaiseFlag(int flag) {
    m_nStatus |= flag;
    if (!(m_nControl & flag)) {
        m_nStatus |= STATUS_IRQ;
        m_nPending = STATUS_IRQ;
    }
}

void CFmOPL::WriteFlagControl(u8 value) {
    if (value & STATUS_IRQ) {
        // IRQ RESET spares the flags whose mask bits come with it.
        m_nStatus &= ~(STATUS_IRQ | (~value & kFlags));
        m_nPending = 0;
        return;
    }

    m_nControl = m_regs[REG_FLAG_CONTROL] = value;
    m_nStatus &= ~(value & kFlags);
    if (!(m_nStatus & ~STATUS_IRQ))
        m_nStatus = m_nPending = 0;
    m_timerA.Load(Bit(value, 0));
    m_timerB.Load(Bit(value, 1));
}

// Even a running timer takes the new period at once.
void CFmOPL::WriteTimer(FmTimer& timer, u8 value, int microsecondsPerStep) const {
    timer.SetReload(double{kNominalClock} / m_setup.clock * (256 - value) * microsecondsPerStep);
    timer.period = timer.reload;
}

// ---- ADPCM ----

void CFmOPL::WriteAdpcm(u8 reg, u8 value) {
    switch (reg) {
    case REG_ADPCM_CONTROL:
        if (Bit(value, 7)) { // START
            m_adpcm.Start(Bit(value, 4));
            m_nStatus |= STATUS_PCM_BUSY;
        }
        if (Bit(value, 0)) // RESET
            m_nStatus &= ~STATUS_PCM_BUSY;
        break;
    case REG_START_ADDRESS:
    case REG_START_ADDRESS + 1: m_adpcm.SetStartAddress(RegisterPair(REG_START_ADDRESS)); break;
    case REG_STOP_ADDRESS:
    case REG_STOP_ADDRESS + 1: m_adpcm.SetStopAddress(RegisterPair(REG_STOP_ADDRESS)); break;
    }
}

void CFmOPL::UpdateAdpcm(StreamBuffer output) {
    std::ranges::fill(output, 0);
    if (!(m_nStatus & STATUS_PCM_BUSY))
        return;

    const s64 step = s64{m_setup.clock} * RegisterPair(REG_DELTA_N) / (kClocksPerSample * m_setup.rate);
    if (m_adpcm.Play(output, static_cast<int>(step), Bit(m_nMuteMask, kAdpcmChannel) ? m_regs[REG_ADPCM_VOLUME] : 0))
        return;

    const int pendingBefore = m_nPending;
    m_nStatus &= ~STATUS_PCM_BUSY;
    RaiseFlag(STATUS_EOS);
    InterruptOnChange(pendingBefore);
}

} // namespace vorna
