/*
 * Plays ADPCM samples from ROM, on six channels that share a fixed rate and on one with a settable
 * rate. Both kinds keep their place in an AdpcmChannel: Start sets it to the first nibble, Tick
 * turns the step into the number of nibbles due, and DecodeDue fetches them. Render calls
 * DecodeDue as it goes through the output samples, until the end address or the end of the ROM
 * makes it return false. Init has to come before playing, since the steps derive from its
 * frequency base.
 */
#include "sound/fm/opnb_adpcm.h"

#include "sound/adpcm/oki_adpcm.h"
#include "sound/fm/fm_tables.h"

#include <utility>

namespace vorna {

namespace {

constexpr int kOneNibble = 0x10000;

enum RegisterA {
    kKeysA = 0x00,
    kTotalLevelA = 0x01,
    kPanLevelA = 0x08, // from here on, one for each channel
    kStartLowA = 0x10,
    kStartHighA = 0x18,
    kEndLowA = 0x20,
    kEndHighA = 0x28,
};

enum RegisterB { kControlB = 0x10, kPanB = 0x11, kStartB = 0x12, kEndB = 0x14, kDeltaNB = 0x19, kLevelB = 0x1B };

// The step sizes are OKI's, but they grow faster.
constexpr std::array<int, 8> kStepIndexChangesA = {-1, -1, -1, -1, 2, 5, 7, 9};

void SetByte(u32& word, int byte, int value) {
    word = (word & ~(0xFFU << 8 * byte)) | value << 8 * byte;
}

} // namespace

// The first nibble is due at once.
void AdpcmChannel::Start() {
    now = FirstNibble();
    // The first Tick adds `step` back and lands on exactly one nibble, whatever the step.
    nowStep = kOneNibble - step;
    active = InRom();
}

void AdpcmChannel::SetEndByte(int byte, int value) {
    SetByte(endPage, byte, value);
    // A page is 512 nibbles, and nibble 510 is the high half of byte 255. End page 2 gives 1534,
    // in byte 767.
    lastNibble = (endPage << 9) + 510;
}

int AdpcmChannel::Tick() {
    nowStep += step;
    if (nowStep < kOneNibble)
        return 0;
    const int nibbles = nowStep / kOneNibble;
    nowStep %= kOneNibble;
    return nibbles;
}

// ---- ADPCM-A ----

// It runs at a third of the FM's rate.
void CAdpcmA::Init(SampleRom rom, int freqBase) {
    for (Channel& channel : m_channels) {
        channel.rom = rom;
        // With a base of 4096 the step is 21845, a third of a nibble, so a nibble falls due about
        // every third output sample.
        channel.step = freqBase * (kOneNibble / 4096) / 3;
    }
}

void CAdpcmA::Write(int reg, int value) {
    if (reg == kKeysA) {
        WriteKeys(value);
    } else if (reg == kTotalLevelA) {
        m_nAttenuation = 63 - Bits(value, 0, 6);
        for (Channel& channel : m_channels)
            UpdateVolume(channel);
    } else if (reg % 8 < kChannels) {
        Channel& channel = m_channels[reg % 8];
        switch (reg & ~7) {
        case kPanLevelA:
            channel.pan = value >> 6;
            channel.attenuation = 31 - Bits(value, 0, 5);
            UpdateVolume(channel);
            break;
        case kStartLowA: SetByte(channel.startPage, 0, value); break;
        case kStartHighA: SetByte(channel.startPage, 1, value); break;
        case kEndLowA: channel.SetEndByte(0, value); break;
        case kEndHighA: channel.SetEndByte(1, value); break;
        }
    }
}

void CAdpcmA::WriteKeys(int value) {
    // Key bits that come with bit 7 stop their channels; without it they start them, even those
    // already playing. Either way the decoder is cleared, since a sample has to be decoded from
    // signal 0 and step index 0.
    const bool dump = Bit(value, 7);
    for (int index = 0; index < kChannels; ++index) {
        if (!Bit(value, index))
            continue;
        Channel& channel = m_channels[index];
        channel.active = false;
        channel.signal = channel.stepIndex = 0;
        if (!dump)
            channel.Start();
    }
}

void CAdpcmA::UpdateVolume(Channel& channel) const {
    channel.volume = FmTables::Get().level[(m_nAttenuation + channel.attenuation) * 32] / 1024;
}

// False at the end of the sample.
bool CAdpcmA::DecodeDue(Channel& channel) {
    for (int due = channel.Tick(); due > 0; --due) {
        // `now + due` stays the same through the loop, so a step that would pass the end is
        // refused before its first nibble is decoded.
        if (channel.now + due > channel.lastNibble || !channel.InRom())
            return false;
        const int nibble = channel.Fetch();
        const int change = OddEighths(OkiDecoder::kSteps[channel.stepIndex], nibble);
        channel.signal = std::clamp(channel.signal + change, -1024, 1023);
        channel.stepIndex =
            std::clamp<int>(channel.stepIndex + kStepIndexChangesA[nibble & 7], 0, OkiDecoder::kSteps.size() - 1);
    }
    return true;
}

int CAdpcmA::Render(CFmBuses& output, int channelMask) {
    int ended = 0;
    for (int index = 0; index < kChannels; ++index) {
        Channel& channel = m_channels[index];
        if (!channel.active)
            continue;
        // A masked channel is still decoded, into bus 0, so its position and its end flag do not
        // depend on the mask.
        for (s32& sum : output[Bit(channelMask, index) ? channel.pan : 0]) {
            if (!DecodeDue(channel)) {
                channel.active = false;
                ended |= 1 << index;
                break;
            }
            sum += channel.signal * channel.volume;
        }
    }
    return ended;
}

// ---- ADPCM-B ----

void CAdpcmB::Init(SampleRom rom, int freqBase) {
    m_channel.rom = rom;
    m_nFreqBase = freqBase;
}

void CAdpcmB::Write(int reg, int value) {
    switch (reg) {
    case kControlB: WriteControl(value); break;
    case kPanB: m_channel.pan = value >> 6; break;
    case kStartB:
    case kStartB + 1: SetByte(m_channel.startPage, reg - kStartB, value); break;
    case kEndB:
    case kEndB + 1: m_channel.SetEndByte(reg - kEndB, value); break;
    case kDeltaNB:
    case kDeltaNB + 1:
        SetByte(m_nDeltaN, reg - kDeltaNB, value);
        m_channel.step = static_cast<int>(s64{m_nFreqBase} * m_nDeltaN / 4096);
        break;
    case kLevelB: SetVolume(value * 16); break;
    }
}

// The bits are START, REPEAT and RESET.
void CAdpcmB::WriteControl(int value) {
    if (Bit(value, 7)) {
        m_bRepeat = Bit(value, 4);
        m_channel.Start();
        m_channel.active &= m_channel.step != 0;
        ResetDecoder();
    } else if (Bit(value, 0)) {
        m_channel.active = false;
    }
}

void CAdpcmB::SetVolume(int volume) {
    // Rescales the line that is being drawn, so a new volume is heard before the next nibble. From
    // 0 there is nothing to scale, and the division would fail.
    if (m_nVolume != 0) {
        m_nOutput = m_nOutput * volume / m_nVolume;
        m_nSlope = m_nSlope * volume / m_nVolume;
    }
    m_nVolume = volume;
}

void CAdpcmB::ResetDecoder() {
    m_decoder = {};
    m_nLevel = 0;
}

// Starts the line to the newest sample if there is one. False at the end.
bool CAdpcmB::DecodeDue() {
    int due = m_channel.Tick();
    if (due == 0)
        return true;

    int lastLevel = 0;
    for (; due > 0; --due) {
        if (m_channel.now > m_channel.lastNibble) {
            if (!m_bRepeat)
                return false;
            m_channel.now = m_channel.FirstNibble();
            ResetDecoder();
        }
        if (!m_channel.InRom())
            return false;
        const int lastSignal = m_decoder.signal;
        // The line runs between midpoints: m_nLevel takes the new one and lastLevel the one
        // before.
        lastLevel = std::exchange(m_nLevel, lastSignal + (m_decoder.Decode(m_channel.Fetch()) - lastSignal) / 2);
    }
    // At volume 4080 and step 0x8000, a rise of 100 gives a slope of 204,000, which reaches
    // 408,000, or 4080 * 100, in two output samples. The second statement moves the start along by
    // the fraction of a nibble that has already gone by.
    m_nSlope = (m_nLevel - lastLevel) * (s64{m_nVolume} * m_channel.step / kOneNibble);
    m_nOutput = m_nVolume * lastLevel + m_nSlope * m_channel.nowStep / m_channel.step;
    return true;
}

bool CAdpcmB::Render(CFmBuses& output, bool audible) {
    // A line overshoots when the pace drops while it is being drawn.
    constexpr s64 kFullScale = 1 << 27;

    if (!m_channel.active)
        return false;
    for (s32& sum : output[audible ? m_channel.pan : 0]) {
        // At step 0 the last output is held, and DecodeDue, which divides by the step, is not
        // called.
        if (m_channel.step != 0) {
            if (!DecodeDue()) {
                m_channel.active = false;
                m_nOutput = 0;
                return true;
            }
            m_nOutput += m_nSlope;
        }
        m_nOutput = std::clamp(m_nOutput, -kFullScale, kFullScale);
        sum += static_cast<s32>(m_nOutput);
    }
    return false;
}

} // namespace vorna
