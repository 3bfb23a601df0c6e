#pragma once

// The sample players of the YM2610.

#include "sound/fm/delta_t_decoder.h"
#include "sound/fm/fm_buses.h"
#include "sound/sample_math.h"

namespace vorna {

// What both kinds of channel have: a place in the ROM and the pace at which it moves.
struct AdpcmChannel {
    // The channel stays silent when the ROM does not reach to the start.
    void Start();

    u32 FirstNibble() const { return startPage << 9; }

    // The end address names the last page; it is 0, not the end of page 0, until it is written.
    void SetEndByte(int byte, int value);

    // The number of nibbles that are due in the next output sample.
    int Tick();

    bool InRom() const { return now / 2 < rom.size(); }
    int Fetch() { return NibbleHighFirst(rom, now++); }

    SampleRom rom;
    u32 startPage = 0; // of 256 bytes
    u32 endPage = 0;
    u32 lastNibble = 0; // the high one of the last byte
    int pan = 3;
    bool active = false;
    u32 now = 0;     // in nibbles
    int step = 0;    // nibbles in an output sample, 16.16
    int nowStep = 0; // the fraction of `now`
};

// Six channels at a fixed rate.
class CAdpcmA {
public:
    static constexpr int kChannels = 6;

    void Init(SampleRom rom, int freqBase);
    void Write(int reg, int value);

    // Adds a block to the buses and returns a bit for each channel that has come to its end.
    int Render(CFmBuses& output, int channelMask);

private:
    struct Channel : AdpcmChannel {
        int attenuation = 0; // in steps of 0.75 dB
        int volume = 0;
        int signal = 0;
        int stepIndex = 0;
    };

    void WriteKeys(int value);
    void UpdateVolume(Channel& channel) const;
    static bool DecodeDue(Channel& channel);

    std::array<Channel, kChannels> m_channels{};
    int m_nAttenuation = 63;
};

// One channel at any rate, drawn as straight lines between its samples.
class CAdpcmB {
public:
    void Init(SampleRom rom, int freqBase);
    void Write(int reg, int value);

    // Adds a block to the buses and returns whether the channel has come to its end.
    bool Render(CFmBuses& output, bool audible);

private:
    void WriteControl(int value);
    void SetVolume(int volume);
    void ResetDecoder();
    bool DecodeDue();

    AdpcmChannel m_channel;
    int m_nFreqBase = 0;
    u32 m_nDeltaN = 0;
    int m_nVolume = 0;
    bool m_bRepeat = false;

    DeltaTDecoder m_decoder;
    int m_nLevel = 0; // halfway between the last two samples
    s64 m_nOutput = 0;
    s64 m_nSlope = 0; // of the output, in an output sample
};

} // namespace vorna
