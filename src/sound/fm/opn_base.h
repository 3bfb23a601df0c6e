#pragma once

#include "sound/fm/four_operator_chip.h"

namespace vorna {

// The two mono streams of a stereo chip.
struct StreamPair {
    StreamBuffer left;
    StreamBuffer right;
};

// The register map that all OPN chips share.
class COpnBase : public CFourOperatorChip {
protected:
    static constexpr int kCsmChannel = 2;
    static constexpr int kHighBank = 0x100;

    // A stereo chip has the pan registers and a second bank of three channels.
    enum Kind { kMono, kStereo };

    void Init(const FmSetup& setup, Kind kind, CsmTimer csm);

    // Ignores what is no FM or timer register.
    void WriteRegister(int reg, int value);

    // Puts a channel's new pitch and key scaling in force. Rendering the channel does that too.
    void Refresh(int channel);
    void RenderChannel(int channel, bool audible);
    void WriteOutput(const StreamPair& streams, int firstFrame);

    u8 m_nLatchHigh = 0;

private:
    struct Frequency {
        int high = 0; // the block and the top of the F-number wait here for the low byte
        FmPitch pitch;
    };

    void WriteKeys(int value);
    void WriteChannelRegister(int reg, int channel, int value);
    void WriteFNumber(Frequency& frequency, int low) const;

    Kind m_kind = kMono;
    std::array<Frequency, 6> m_frequencies{};
    std::array<Frequency, 3> m_slotFrequencies{}; // of S3, S1 and S2 of channel 3
};

} // namespace vorna
