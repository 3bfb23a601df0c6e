/*
 * Plays an OPL chip on the real chip of a sound card by passing on its register writes, some of
 * them altered, while its own stream stays silent. WriteReg stores the value as written in m_regs
 * and then sends it or hands over to WriteFrequency or WriteOperatorLevel, which work out from
 * m_regs what to send. With volume adjustment on, RewriteLevels repeats the levels when the mute
 * mask, a channel's connection or rhythm mode changes.
 */
#include "sound/opl/card_engine.h"

#include "sound/opl/registers.h"
#include "sound/opl/sb_port.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorna {

using namespace opl;

COplCardEngine::COplCardEngine(int bank, int clock, const OplCardOptions& options)
    : m_nBank(bank), m_clockRatio(static_cast<float>(clock) / kNominalClock), m_options(options) {}

void COplCardEngine::WriteReg(u8 reg, u8 value) {
    const int changed = std::exchange(m_regs[reg], value) ^ value;
    const bool isFrequency = IsChannelRegister(reg, REG_FNUMBER) || IsChannelRegister(reg, REG_KEY_BLOCK);

    if (IsChannelRegister(reg, REG_FEEDBACK_CONNECTION)) {
        Send(reg, m_options.speakerBits | (value & 0x0F));
        // The connection bit decides whether the modulator is heard, so its level has to be sent
        // again.
        RewriteLevels(reg & 15, reg & 15);
    } else if (isFrequency && m_options.frequencyRescale) {
        WriteFrequency(reg & 15);
    } else if (IsOperatorRegister(reg) && RowOf(reg) == REG_KSL_TL && m_options.volumeAdjust) {
        WriteOperatorLevel(reg);
    } else {
        if (reg == REG_RHYTHM && (changed & RHYTHM_MODE))
            RewriteLevels(kBassDrumChannel, kChannels - 1);
        Send(reg, value);
    }
}

void COplCardEngine::Update(StreamBuffer output) {
    std::ranges::fill(output, 0);
}

void COplCardEngine::SetMuteMask(int mask) {
    COplEngine::SetMuteMask(mask);
    RewriteLevels(0, kChannels - 1);
}

void COplCardEngine::Send(int reg, int value) const {
    SBPort_Write(m_nBank, reg, value);
}

// The lowest block that can hold the frequency gives the finest steps.
void COplCardEngine::WriteFrequency(int channel) const {
    const int keyBlock = m_regs[REG_KEY_BLOCK + channel];
    const int written = ((keyBlock & 3) << 8 | m_regs[REG_FNUMBER + channel]) << Bits(keyBlock, 2, 3);
    const int frequency = static_cast<int>(written * double{m_clockRatio});

    // At twice the nominal clock, F-number 512 in block 3 is 4096 as written and 8192 here. Block
    // 3 would need 1024, one too many for ten bits, so it goes out as 512 in block 4.
    int block = 0;
    while (frequency >> block > 0x3FF && block < 7)
        ++block;
    const int fnum = std::min(frequency >> block, 0x3FF);
    // Both registers go out each time, because a new low byte can change the block too.
    Send(REG_FNUMBER + channel, fnum & 0xFF);
    Send(REG_KEY_BLOCK + channel, (keyBlock & 0xE0) | block << 2 | fnum >> 8);
}

void COplCardEngine::RewriteLevels(int firstChannel, int lastChannel) const {
    if (!m_options.volumeAdjust)
        return;
    for (int channel = firstChannel; channel <= lastChannel; ++channel) {
        WriteOperatorLevel(REG_KSL_TL + CarrierOffset(channel));
        if (channel != kBassDrumChannel || !IsDrumChannel(channel))
            WriteOperatorLevel(REG_KSL_TL + ModulatorOffset(channel));
    }
}

// The level of an operator that only modulates is its timbre, and stays as it is.
void COplCardEngine::WriteOperatorLevel(int reg) const {
    int tl = m_regs[reg] & 0x3F;
    if (ReachesOutput(reg)) {
        if (IsUnmuted(ChannelOfOperator(reg)) && m_options.masterLevel > 0)
            tl -= static_cast<int>(std::log(m_options.masterLevel / double{kUnity}) * (20 / 0.75));
        else
            tl = 0x3F;
    }
    Send(reg, (m_regs[reg] & 0xC0) | std::clamp(tl, 0, 0x3F));
}

bool COplCardEngine::IsDrumChannel(int channel) const {
    return channel >= kBassDrumChannel && (m_regs[REG_RHYTHM] & RHYTHM_MODE);
}

bool COplCardEngine::ReachesOutput(int reg) const {
    if (IsCarrier(reg))
        return true;
    const int channel = ChannelOfOperator(reg);
    // In rhythm mode both operators of the last two channels are heard, but of the bass drum just
    // the carrier.
    return IsDrumChannel(channel) ? channel != kBassDrumChannel : Bit(m_regs[REG_FEEDBACK_CONNECTION + channel], 0);
}

} // namespace vorna
