#pragma once

#include "sound/fm/fm_interface.h"
#include "sound/opl/card_engine.h"
#include "sound/opl/delta_t.h"

#include <memory>

namespace vorna {

// The YM3526, YM3812 and Y8950: the timers, the status and the Y8950's ADPCM channel around one of the engines. Bits 0
// to 8 of the channel mask are the FM channels, and bit 9 is the ADPCM channel.
class CFmOPL final : public CFmInterface {
public:
    // Without an engine the chip is played by the sound card, on the register bank of its chip number.
    void InitChip(const FmSetup& setup, StreamBuffer buffer, std::unique_ptr<COplEngine> engine);

    // Makes the chip a Y8950.
    void AttachAdpcm(StreamBuffer buffer, SampleRom rom);

    void WriteData(int value) override;
    void Update(int frames) override;
    void SetMuteMask(int bits, int keep) override;

    // These matter only on the sound card. Speaker 0 is the right one, 1 the left, and any other value means both.
    void SetSpeakers(int speaker) { m_card.speakerBits = speaker == 0 ? 0x20 : speaker == 1 ? 0x10 : 0x30; }
    void SetFrequencyRescale(bool on) { m_card.frequencyRescale = on; }
    void SetVolumeAdjust(bool on) { m_card.volumeAdjust = on; }
    void SetMasterLevel(int level);

private:
    void OnTimerOverflow(const FmTimer& timer) override;
    void RaiseFlag(int flag);
    void WriteFlagControl(u8 value);
    void WriteTimer(FmTimer& timer, u8 value, int microsecondsPerStep) const;
    void WriteAdpcm(u8 reg, u8 value);
    void UpdateAdpcm(StreamBuffer output);
    int RegisterPair(int low) const { return m_regs[low + 1] << 8 | m_regs[low]; }

    OplCardOptions m_card;
    std::unique_ptr<COplEngine> m_pEngine;
    StreamBuffer m_buffer;
    StreamBuffer m_adpcmBuffer;
    CDeltaTChannel m_adpcm;
};

} // namespace vorna
