/*
 * Renders four-operator FM channels a block at a time and adds their sound to the rows of a
 * CFmBuses. Register writes set rates and levels in the slots, while multiplier, detune and key
 * scaling mark the channel stale until FM_RefreshChannel works them into phase increments and
 * envelope steps. Key changes start or release the envelopes, and FM_CalcChannel then runs the
 * operators in order, joined by scratch buses. An envelope is a counter that only steps upward:
 * below kEnvelopeDecay it is in the attack, above it the sound falls until kEnvelopeOff.
 */
#include "sound/fm/fm_channel.h"

#include <cmath>

namespace vorna {

namespace {

// By DT and key code.
constexpr u8 kDetune[4][32] = {
    {},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
};

constexpr int kFastestRate = 63;

// ---- Envelopes ----

s32 EnvelopeStep(const FmSlot& slot, FmSlot::State state, const FmRates& rates) {
    // Rate 0 stands still whatever the key scaling. Other rates are raised by it up to the last
    // table entry: 62 with a ksr of 3 gives 63.
    const int rate = slot.rate[state];
    const auto& steps = state == FmSlot::kAttack ? rates.attack : rates.decay;
    return rate ? steps[std::min(rate + slot.ksr, kFastestRate)] : 0;
}

void SetRate(FmSlot& slot, FmSlot::State state, int rate, const FmRates& rates) {
    slot.rate[state] = rate;
    slot.step[state] = EnvelopeStep(slot, state, rates);
    // Enter copies the step into evs, so a rate written during its own state has to replace that
    // copy too.
    if (slot.state == state)
        slot.evs = slot.step[state];
}

void Enter(FmSlot& slot, FmSlot::State state, s32 from, s32 to) {
    slot.state = state;
    slot.evc = from;
    slot.eve = to;
    slot.evs = slot.step[state];
}

void EndState(FmSlot& slot) {
    if (slot.state == FmSlot::kAttack) {
        Enter(slot, FmSlot::kDecay, kEnvelopeDecay, slot.sl);
    } else if (slot.state == FmSlot::kDecay) {
        Enter(slot, FmSlot::kSustain, slot.sl, kEnvelopeOff);
    } else {
        // A note that has died away under a held key does not start again before the key is released.
        const bool held = slot.state == FmSlot::kSustain;
        Enter(slot, FmSlot::kOff, kEnvelopeOff, kEnvelopeOff + 1);
        if (held)
            slot.state = FmSlot::kSustain;
    }
}

// Both carry on from the level that the envelope has.
void SetKey(FmChannel& channel, int index, bool on) {
    FmSlot& slot = channel.slots[index];
    // The states past kRelease are those of a held key, so a repeated key-on or key-off ends here
    // and restarts nothing.
    if (on == (slot.state > FmSlot::kRelease))
        return;

    const FmTables& tables = FmTables::Get();
    const int attenuation = tables.EnvelopeAt(slot.evc);
    if (on) {
        // The attack has a curve of its own. Its table gives the place with the present
        // attenuation, as a fixed start would make a note that still sounds jump in level.
        Enter(slot, FmSlot::kAttack, tables.attackEntry[attenuation], kEnvelopeDecay);
        slot.phase = 0;
        if (index == 0)
            channel.op1Out = 0;
    } else {
        // Decay and sustain keep their place in the counter. A release during the attack has to
        // move to the falling scale, at the place above kEnvelopeDecay that has the same
        // attenuation.
        const bool falling = slot.evc & kEnvelopeDecay;
        Enter(slot, FmSlot::kRelease, falling ? slot.evc : kEnvelopeDecay + (attenuation << kEnvelopeShift),
              kEnvelopeOff);
    }
}

void SetKeys(FmChannel& channel, int keys) {
    for (int index = 0; index < 4; ++index)
        SetKey(channel, index, Bit(keys, index));
}

// ---- Rendering ----
//
// A block is rendered one operator after the other, which keeps an operator's state in registers.

// How many further steps, up to `limit`, leave the envelope in its state.
std::size_t StepsInState(const FmSlot& slot, std::size_t limit) {
    const s64 room = slot.eve - slot.evc;
    // This also catches a step of 0 while there is room, so the division below never sees one. The
    // product needs 64 bits as fast steps times a long block can be large.
    if (slot.evs * static_cast<s64>(limit) < room)
        return limit;
    // The most steps that stay short of the end: with 10 to go and 3 a step it is 9 / 3 = 3, as a
    // fourth would cross. There is no room when a state begins at its end, as a decay to sustain
    // level 0 does.
    return room > 0 ? (room - 1) / slot.evs : 0;
}

// Steps an operator through a block and calls sample(frame, phase, attenuation), though not where it is silent for
// long. Once the envelope is off the phase does not matter, as the next key-on resets it.
inline void RunSlot(FmSlot& slot, std::size_t frames, const FmTables& tables, auto sample) {
    for (std::size_t first = 0; first < frames && slot.evc != kEnvelopeOff;) {
        // The first step of a span is taken alone because it may end the state. The steps counted
        // after it cannot, so the sample loops need no check.
        slot.evc += slot.evs;
        if (slot.evc >= slot.eve) [[unlikely]]
            EndState(slot);

        const std::size_t steps = StepsInState(slot, frames - first - 1);
        const std::size_t end = first + steps + 1;
        const u32 incr = slot.incr;
        const u32 evs = slot.evs;
        const std::size_t tll = slot.tll;
        u32 phase = slot.phase;
        u32 evc = slot.evc;
        // The slot moves to the end of the span before any sample is made, so a span skipped as
        // silent still advances phase and envelope. The loops work from the copies taken above.
        slot.phase += incr * (steps + 1);
        slot.evc += evs * steps;

        const std::size_t from = tll + tables.EnvelopeAt(evc);
        const std::size_t to = tll + tables.EnvelopeAt(slot.evc);
        // Equal ends are taken to mean one attenuation throughout, which relies on the level
        // moving one way within a state. With both ends silent neither loop runs.
        if (from == to && from < kFmSilence) {
#pragma GCC unroll 2
            for (std::size_t frame = first; frame != end; ++frame)
                sample(frame, phase += incr, from);
        } else if (std::min(from, to) < kFmSilence) {
#pragma GCC unroll 2
            for (std::size_t frame = first; frame != end; ++frame, evc += evs)
                sample(frame, phase += incr, tll + tables.EnvelopeAt(evc));
        }
        first = end;
    }
}

void RenderModulated(FmSlot& slot, std::span<const s32> input, std::span<s32> output, const FmTables& tables) {
    RunSlot(slot, output.size(), tables, [&](std::size_t frame, u32 phase, std::size_t attenuation) {
        // Sine and envelope are both attenuations, so adding them before the table lookup stands
        // in for a multiplication. The sum is added to the bus because several operators may share
        // it.
        output[frame] += tables.level[attenuation + tables.SineAt(phase + input[frame])];
    });
}

// S1 modulates itself, and gives the mean of its last two samples.
void RenderWithFeedback(FmChannel& channel, std::span<s32> output, const FmTables& tables) {
    const int shift = channel.fbShift;
    s32 last = channel.op1Out;
    RunSlot(channel.slots[0], output.size(), tables, [&](std::size_t frame, u32 phase, std::size_t attenuation) {
        // A span with only one audible end still brings silent frames here. They leave the
        // feedback sample as it was.
        if (attenuation >= kFmSilence)
            return;
        const s32 next = tables.level[attenuation + tables.SineAt(phase + (last >> shift))];
        output[frame] += (last + next) / 2;
        last = next;
    });
    channel.op1Out = last;
}

// The operators are joined by buses: the input of each, in their order, and the channel's output. Nothing feeds S1.
enum Bus : u8 { kToS1, kToS2, kToS3, kToS4, kOut };

// Operators run from S1 to S4, so a row may only send an operator to the input of a later one.
// Otherwise that input would be read before it is complete.
struct Algorithm {
    std::array<Bus, 4> outputs;
    std::array<Bus, 4> inputs = {kToS1, kToS2, kToS3, kToS4};
};

constexpr Algorithm kAlgorithms[] = {
    {{kToS2, kToS3, kToS4, kOut}},                             // 1 > 2 > 3 > 4
    {{kToS3, kToS3, kToS4, kOut}},                             // (1 + 2) > 3 > 4
    {{kToS4, kToS3, kToS4, kOut}},                             // (1 + (2 > 3)) > 4
    {{kToS2, kToS4, kToS4, kOut}},                             // ((1 > 2) + 3) > 4
    {{kToS2, kOut, kToS4, kOut}},                              // (1 > 2) + (3 > 4)
    {{kToS2, kOut, kOut, kOut}, {kToS1, kToS2, kToS2, kToS2}}, // 1 > (2 + 3 + 4)
    {{kToS2, kOut, kOut, kOut}},                               // (1 > 2) + 3 + 4
    {{kOut, kOut, kOut, kOut}},                                // 1 + 2 + 3 + 4
};

} // namespace

FmRates FM_MakeRates(int clock, int rate, int clocksPerSample) {
    // How many chip samples a whole attack and a whole decay take at rate 4.
    constexpr double kAttackTime = 399'128;
    constexpr double kDecayTime = 5'514'396;

    // 4096 means one chip sample for each output frame; at twice that output rate it is 2048.
    FmRates rates{.freqBase = static_cast<int>(clock * 4096.0 / rate / clocksPerSample)};
    for (int i = 4; i <= kFastestRate; ++i) {
        // Four rates make an octave, with quarter steps between: rate 10 gives 1.5 * 2, three
        // times the speed of rate 4. From 60 on the quarters no longer count.
        const double quarters = i < 60 ? 1 + i % 4 * 0.25 : 1;
        const double speed = std::ldexp(rates.freqBase / 4096.0 * quarters, i / 4 - 1) * kEnvelopeDecay;
        // From rate 62 a single step covers the attack's whole range but for one unit.
        rates.attack[i] = i < 62 ? static_cast<s32>(speed / kAttackTime) : kEnvelopeDecay - 1;
        rates.decay[i] = static_cast<s32>(speed / kDecayTime);
    }
    return rates;
}

void FM_WriteSlot(FmChannel& channel, int index, FmSlotRegister reg, int value, const FmRates& rates) {
    FmSlot& slot = channel.slots[index];
    const int rate = Bits(value, 0, 5) * 2;
    const int low = Bits(value, 0, 4);
    const int high = Bits(value, 4, 4);

    switch (reg) {
    case FmSlotRegister::kDtMul:
        // Kept doubled so that 0 can mean a half: 0, 1 and 15 become 1, 2 and 30.
        slot.mul = std::max(2 * low, 1);
        slot.dt = high & 7;
        channel.stale = true;
        break;
    case FmSlotRegister::kTl:
        // The last value, 127, gives 4095, where 32 a step would give only 4064.
        slot.tl = Bits(value, 0, 7) * 129 / 4; // 0.75 dB a step, stretched so that the last is silent
        if (!channel.csm)
            slot.tll = slot.tl;
        break;
    case FmSlotRegister::kKsAr:
        // Key scaling 3 adds the whole key code to the rate, and 0 an eighth of it: key code 31
        // then adds 3.
        slot.ksrShift = 3 - Bits(value, 6, 2);
        SetRate(slot, FmSlot::kAttack, rate, rates);
        channel.stale = true;
        break;
    case FmSlotRegister::kD1r: SetRate(slot, FmSlot::kDecay, rate, rates); break;
    case FmSlotRegister::kD2r: SetRate(slot, FmSlot::kSustain, rate, rates); break;
    case FmSlotRegister::kSlRr:
        // The last level is not 45 dB but 31 steps, or 93 dB.
        slot.sl = kEnvelopeDecay + ((high == 15 ? 31 : high) * 128 << kEnvelopeShift); // 3 dB a step
        SetRate(slot, FmSlot::kRelease, low * 4 + 2, rates);
        break;
    }
}

void FM_SetAlgorithm(FmChannel& channel, int value) {
    const int feedback = Bits(value, 3, 3);
    channel.algorithm = Bits(value, 0, 3);
    // More feedback means a smaller shift: 7 gives 1 and 1 gives 7. That leaves 0 free to mark
    // none.
    channel.fbShift = feedback ? 8 - feedback : 0;
}

void FM_SetKeys(FmChannel& channel, int keys) {
    if (!channel.csm)
        SetKeys(channel, keys);
}

void FM_CsmKeyControl(FmChannel& channel) {
    // Keys must go up first, since SetKey ignores one that is already down. Total levels written
    // in CSM mode are taken over between the two.
    SetKeys(channel, 0);
    for (FmSlot& slot : channel.slots)
        slot.tll = slot.tl;
    SetKeys(channel, 0xF);
}

// A new key scaling does not change the pace of the envelope state in progress.
void FM_RefreshChannel(FmChannel& channel, const std::array<FmPitch, 4>& pitches, const FmRates& rates) {
    for (int index = 0; index < 4; ++index) {
        FmSlot& slot = channel.slots[index];
        const FmPitch& pitch = pitches[index];
        // Table units are scaled to the output rate, and bit 2 of DT is the sign. At a freqBase of
        // 4096, DT 5 and key code 12 take off 2 * 4096 / 512 = 16, before the multiplier.
        const int detune = kDetune[slot.dt & 3][pitch.keyCode] * rates.freqBase / 512;
        slot.incr = static_cast<u32>(pitch.step + (Bit(slot.dt, 2) ? -detune : detune)) * slot.mul;
        slot.tll = slot.tl;

        if (const int ksr = pitch.keyCode >> slot.ksrShift; ksr != slot.ksr) {
            slot.ksr = ksr;
            for (const auto state : {FmSlot::kAttack, FmSlot::kDecay, FmSlot::kSustain, FmSlot::kRelease})
                slot.step[state] = EnvelopeStep(slot, state, rates);
        }
    }
    channel.stale = false;
}

void FM_CalcChannel(FmChannel& channel, bool audible, CFmBuses& output, CFmBuses& scratch) {
    auto& slots = channel.slots;
    // The AND keeps that bit only if all four envelopes are off. One that still runs clears it.
    if ((slots[0].evc & slots[1].evc & slots[2].evc & slots[3].evc) == kEnvelopeOff) // a bit that no other value has
        return;

    const FmTables& tables = FmTables::Get();
    const Algorithm& algorithm = kAlgorithms[channel.algorithm];
    // The scratch rows must be as long as the output's and start silent, as operators add to them.
    // The output is not cleared, so that channels mix.
    scratch.Clear(output.Frames());
    const std::span<s32> buses[] = {scratch[kToS1], scratch[kToS2], scratch[kToS3], scratch[kToS4],
                                    output[audible ? channel.pan : 0]};

    int index = 0;
    // Without feedback S1 runs in the loop below like the others, with its silent bus as input.
    if (channel.fbShift)
        RenderWithFeedback(channel, buses[algorithm.outputs[index++]], tables);
    for (; index < (audible ? 4 : 2); ++index)
        RenderModulated(slots[index], buses[algorithm.inputs[index]], buses[algorithm.outputs[index]], tables);
}

} // namespace vorna
