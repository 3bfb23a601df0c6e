#pragma once

// The four-operator voice of the OPM and OPN chips. It has no LFO, noise or SSG-type envelopes.

#include "sound/fm/fm_buses.h"
#include "sound/fm/fm_tables.h"

namespace vorna {

// What depends on how a chip's own sample rate compares with the output's.
struct FmRates {
    std::array<s32, 64> attack{}; // envelope steps
    std::array<s32, 64> decay{};
    int freqBase = 0; // chip samples in 4096 output samples
};

FmRates FM_MakeRates(int clock, int rate, int clocksPerSample);

struct FmPitch {
    int step = 0; // of the phase, at half the frequency
    int keyCode = 0;
};

// One operator.
struct FmSlot {
    enum State { kOff, kRelease, kSustain, kDecay, kAttack };

    u32 phase = 0;
    u32 incr = 0;

    State state = kOff;
    s32 evc = kEnvelopeOff;     // the envelope counter
    s32 eve = kEnvelopeOff + 1; // where this state ends
    s32 evs = 0;                // its step
    int tll = 0;                // the total level in force

    int tl = 0;
    s32 sl = kEnvelopeDecay;
    int dt = 0;
    int mul = 1; // in halves
    int ksrShift = 3;
    int ksr = 0;
    std::array<int, 5> rate{0, 2}; // by state, before key scaling
    std::array<s32, 5> step{};     // by state
};

// The registers of an operator, in the order of their addresses on every chip.
enum class FmSlotRegister { kDtMul, kTl, kKsAr, kD1r, kD2r, kSlRr };

// The registers hold the operators in the order S1, S3, S2, S4.
inline constexpr std::array<int, 4> kFmSlotOfRegister = {0, 2, 1, 3};

struct FmChannel {
    std::array<FmSlot, 4> slots{}; // S1 to S4, which the OPM calls M1, C1, M2 and C2
    int pan = 0;
    int algorithm = 0;
    int fbShift = 0; // 0 without feedback
    s32 op1Out = 0;
    bool csm = false;  // timer A plays the channel
    bool stale = true; // FM_RefreshChannel is due before the next render
};

void FM_WriteSlot(FmChannel& channel, int slot, FmSlotRegister reg, int value, const FmRates& rates);

// Takes the byte with FB and CON.
void FM_SetAlgorithm(FmChannel& channel, int value);

// One bit for each of S1 to S4.
void FM_SetKeys(FmChannel& channel, int keys);
void FM_CsmKeyControl(FmChannel& channel);

void FM_RefreshChannel(FmChannel& channel, const std::array<FmPitch, 4>& pitches, const FmRates& rates);

// Adds a block of sound to the bus of the channel's pan. In a muted channel only S1 and S2 keep running.
void FM_CalcChannel(FmChannel& channel, bool audible, CFmBuses& output, CFmBuses& scratch);

} // namespace vorna
