/*
 * Synthesises an OPL chip's sound from shared tables, with logarithmic attenuations that add up
 * where amplitudes would multiply. WriteReg turns register fields into phase steps, envelope steps
 * and levels at once, which leaves the sample loops little but additions and lookups. Update cuts
 * the output into pieces; for each one RenderPiece computes the LFOs, has the sounding channels
 * add to a common sum, and scales that down. A modulator runs before its carrier, because its
 * output may shift the carrier's phase. No lock is taken, so calls on one engine must not overlap.
 */
#include "sound/opl/table_engine.h"

#include "sound/fm/fm_tables.h"
#include "sound/opl/registers.h"
#include "sound/voice_sum.h"

#include <cmath>
#include <numbers>

namespace vorna {

using namespace opl;

namespace {

// Attenuations, phases and envelope counters have the units of the other FM chips.
constexpr double kUnitsPerDecibel = 4096 / 96.0;
constexpr int kSineSteps = FmTables::kSineLength;
// Tied to the shift by 23 in RenderPiece, which leaves 9 bits of a 32-bit LFO phase as the index.
constexpr int kLfoSteps = 512;

struct Tables {
    Tables() {
        BuildWaves();
        BuildLfos();
    }

    void BuildWaves() {
        // Waves 1 to 3 are cut from the positive half of the sine: that half followed by silence,
        // the half twice, and only the rising quarter of each half.
        constexpr int kHalf = kSineSteps / 2;
        for (int i = 0; i < kSineSteps; ++i) {
            const int positive = fm.sine[i % kHalf];
            waves[0][i] = fm.sine[i];
            waves[1][i] = i < kHalf ? positive : kFmSilence;
            waves[2][i] = positive;
            waves[3][i] = i % kHalf < kHalf / 2 ? positive : kFmSilence;
        }
    }

    void BuildLfos() {
        for (int i = 0; i < kLfoSteps; ++i) {
            const double sine = std::sin(i * 2 * std::numbers::pi / kLfoSteps);
            for (const int deep : {0, 1}) {
                // The sine is lifted to run from 0 to 1, so tremolo only ever attenuates. The deep
                // one peaks at 4.8 dB, which is 204 units, the other at 1 dB, which is 42.
                tremolo[deep][i] = static_cast<u16>((sine + 1) / 2 * (deep ? 4.8 : 1) * kUnitsPerDecibel);
                // The deep factor swings by 15.36 * 0.14 = 2.15 around kUnity. The conversion
                // truncates, so it reaches 2 above and 3 below.
                vibrato[deep][i] = static_cast<u16>(sine * 15.36 * (deep ? 0.14 : 0.07) + kUnity);
            }
        }
    }

    const FmTables& fm = FmTables::Get();
    std::array<std::array<u16, kSineSteps>, 4> waves{}; // indexes into the levels
    std::array<std::array<u16, kLfoSteps>, 2> tremolo{};
    std::array<std::array<u16, kLfoSteps>, 2> vibrato{};
};

const Tables& SharedTables() {
    // Built when the first engine is made and then shared, read-only, by all engines.
    static const Tables tables;
    return tables;
}

// The attenuation that KSL takes its share of. It grows by 48 with each octave.
int KeyScaleLevel(int block, int fnum) {
    // The table is for block 7 and is indexed by the top four of the ten F-number bits. For block
    // 5 and fnum 0x200 it gives 288 - 2 * 48 = 192. Low notes would go negative and are held at 0.
    constexpr u16 kTopOctave[] = {0, 144, 192, 222, 240, 258, 270, 282, 288, 300, 306, 312, 318, 324, 330, 336};
    return std::max(kTopOctave[fnum >> 6] - 48 * (7 - block), 0);
}

// The steps of an envelope's counter, by four times the rate plus the key scaling.
using RateTable = std::array<s32, 76>;

RateTable MakeRates(int freqBase, double slowestTime) {
    RateTable steps{};
    // The first four entries stay 0, so an envelope at rate 0 stands still. Each four entries
    // double the speed, with three even steps between: entry 42 runs at 1.5 * 512 = 768 times the
    // speed of entry 4. Entries above 60 repeat entry 60.
    for (int i = 4; i < std::ssize(steps); ++i) {
        const int rate = std::min(i, 60);
        const double speed = freqBase / 4096.0 * (1 + (rate & 3) * 0.25) * (1 << (rate / 4 - 1));
        steps[i] = static_cast<s32>(speed * kEnvelopeDecay / slowestTime);
    }
    return steps;
}

struct Lfo {
    u16 tremolo; // an attenuation
    u16 vibrato; // a factor on the frequency
};

// The order matters: Envelope compares modes, and those above EG_RELEASE belong to a note whose
// key is down.
enum EnvelopeMode : u8 { EG_OFF, EG_RELEASE, EG_ATTACK, EG_DECAY, EG_HOLD };

// One counter serves the whole note. The attack runs from 0 to kEnvelopeDecay, and the later parts
// go on from there to kEnvelopeOff; EnvelopeAt turns the count into an attenuation.
struct Envelope {
    void Enter(EnvelopeMode newMode, s32 from, s32 to, s32 newStep) {
        mode = newMode;
        count = from;
        end = to;
        step = newStep;
    }

    // A new rate takes effect at once in the part of the envelope that it governs.
    void Retime(EnvelopeMode part, s32 newStep) {
        if (mode == part)
            step = newStep;
    }

    void SetSustainLevel(int sl) {
        sustainLevel = kEnvelopeDecay + (sl == 15 ? 31 : sl) * 0x80'0000; // 3 dB each
        // An attack needs no change here, as EnterNextPart reads the level when the decay begins.
        if (mode >= EG_DECAY)
            end = sustainLevel;
    }

    void KeyOn() { Enter(EG_ATTACK, 0, kEnvelopeDecay, attackStep); }

    void KeyOff() {
        // A note that is already released or off is left alone. An attack's count means something
        // else than a release's, so a key lifted during the attack starts the release at
        // kEnvelopeDecay.
        if (mode > EG_RELEASE)
            Enter(EG_RELEASE, std::max(count, kEnvelopeDecay), kEnvelopeOff, releaseStep);
    }

    s32 Advance() {
        count += step;
        // What the step overshoots is dropped, because the next part begins at its own fixed
        // count.
        if (count >= end) [[unlikely]]
            EnterNextPart();
        return count;
    }

    void EnterNextPart() {
        // Attack leads to decay, and decay to hold or release according to the sustain bit. Hold
        // has a step of 0, so it waits for KeyOff. A finished release leads to off.
        if (mode == EG_ATTACK)
            Enter(EG_DECAY, kEnvelopeDecay, sustainLevel, decayStep);
        else if (mode <= EG_RELEASE)
            Enter(EG_OFF, kEnvelopeOff, kEnvelopeOff + 1, 0);
        else if (sustained)
            Enter(EG_HOLD, sustainLevel, kEnvelopeOff, 0);
        else
            Enter(EG_RELEASE, sustainLevel, kEnvelopeOff, releaseStep);
    }

    EnvelopeMode mode = EG_OFF;
    bool sustained = false;
    s32 count = kEnvelopeOff;
    // One past the resting count, so that an envelope that is off never reaches its end.
    s32 end = kEnvelopeOff + 1;
    s32 step = 0;

    s32 sustainLevel = kEnvelopeDecay;
    s32 attackStep = 0;
    s32 decayStep = 0;
    s32 releaseStep = 0;
};

struct OplSlot {
    void SetKey(bool on) {
        if (on) {
            phase = 0;
            envelope.KeyOn();
        } else {
            envelope.KeyOff();
        }
    }

    // Returns the attenuation.
    int AdvanceEnvelope(const Tables& tables, Lfo lfo) {
        // The mask is all ones or zero, which applies or drops the tremolo without a branch.
        return tables.fm.EnvelopeAt(envelope.Advance()) + (lfo.tremolo & tremoloMask) + tll;
    }

    // The product is taken in 64 bits, since a large step times the factor does not fit in 32. The
    // phase itself wraps freely.
    void AdvancePhase(u32 step, Lfo lfo) { phase += vibratoOn ? u64{step} * lfo.vibrato >> 8 : step; }

    s32 Wave(const Tables& tables, s32 modulation, int attenuation) const {
        // Beyond this attenuation nothing is audible, and the test also bounds the index into the
        // levels below.
        if (attenuation >= kFmSilence)
            return 0;
        // The sum is unsigned, so a negative modulation wraps to an earlier point of the wave
        // instead of giving a negative index.
        return tables.fm.level[tables.waves[waveform][((phase + modulation) >> 13) % kSineSteps] + attenuation];
    }

    Envelope envelope;
    u32 phase = 0;
    u32 incr = 0;
    int tll = 0; // TL with the key scaling
    int tremoloMask = 0;
    bool vibratoOn = false;
    u8 waveform = 0;

    // The registers' fields.
    bool ksr = false;
    u8 multi = 0;
    u8 ksl = 0;
    u8 tl = 0;
    u8 ar = 0;
    u8 dr = 0;
    u8 rr = 0;
};

struct OplChannel {
    // Both operators must be off, because an additive channel can sound through either one.
    bool IsOff() const { return modulator.envelope.mode == EG_OFF && carrier.envelope.mode == EG_OFF; }

    void SetKey(bool on) {
        if (on)
            history = {};
        modulator.SetKey(on);
        carrier.SetKey(on);
    }

    // The next output of each operator. The phase of a silent one stands still.
    s32 RunModulator(const Tables& tables, Lfo lfo) {
        const int attenuation = modulator.AdvanceEnvelope(tables, lfo);
        if (attenuation >= kFmSilence) {
            // Silence is shifted in as well, so that old output has left the feedback after two
            // samples.
            history = {0, history[0]};
            return 0;
        }
        modulator.AdvancePhase(modulator.incr, lfo);
        if (feedback == 0)
            return modulator.Wave(tables, 0, attenuation);
        // The two last outputs are added to steady the feedback. A setting of 7 shifts their sum
        // by 2, a setting of 1 by 8, and each step between doubles the effect.
        history = {modulator.Wave(tables, (history[0] + history[1]) >> (9 - feedback), attenuation), history[0]};
        return history[0];
    }

    s32 RunCarrier(const Tables& tables, Lfo lfo, s32 modulation) {
        const int attenuation = carrier.AdvanceEnvelope(tables, lfo);
        if (attenuation >= kFmSilence)
            return 0;
        carrier.AdvancePhase(carrier.incr, lfo);
        return carrier.Wave(tables, modulation, attenuation);
    }

    OplSlot modulator;
    OplSlot carrier;
    std::array<s32, 2> history{}; // the modulator's last outputs, the newer first
    u8 feedback = 0;
    bool additive = false;
    bool keyOn = false;

    // The block in bits 10 to 12 and the F-number in bits 0 to 9.
    int blockFnum = 0;
    int keyCode = 0;
    int keyScaleLevel = 0;
    u32 fc = 0; // the phase step of half the channel's frequency
};

class CTableEngine final : public COplEngine {
public:
    CTableEngine(bool hasWaveforms, int clock, int rate);

    void WriteReg(u8 reg, u8 value) override;
    void Update(StreamBuffer output) override;

private:
    // The sound is made in pieces of at most this many samples, one channel after the other.
    static constexpr std::size_t kPiece = 128;

    void WriteOperator(u8 reg, u8 value);
    void WriteWaveSelect(bool on);
    void WriteKeyBlock(OplChannel& channel, u8 value);
    void WriteRhythm(u8 value);
    void SetFrequency(OplChannel& channel, int blockFnum);
    void Retune(const OplChannel& channel, OplSlot& slot) const;
    void UpdateRates(const OplChannel& channel, OplSlot& slot) const;
    static void UpdateLevel(const OplChannel& channel, OplSlot& slot);

    void RenderPiece(StreamBuffer output);
    void AddChannel(int index, bool bassDrum, std::size_t frames);
    void AddDrums(std::size_t frames);
    int NextNoiseBit();

    const Tables& m_tables = SharedTables();
    const bool m_bHasWaveforms;
    // Declared before the rate tables, whose initialisers read it. It is 4096 when the output runs
    // at the chip's own rate.
    const int m_nFreqBase; // the chip's samples in one of ours, times 4096
    const RateTable m_decayRates;
    RateTable m_attackRates;
    const u32 m_nTremoloStep;
    const u32 m_nVibratoStep;

    std::array<OplChannel, kChannels> m_channels{};
    bool m_bWaveSelect = false;
    bool m_bCsm = false;
    bool m_bKeyboardSplit = false;
    u8 m_nRhythm = 0;
    u32 m_nTremoloPhase = 0;
    u32 m_nVibratoPhase = 0;
    u32 m_nNoise = 1;

    // Filled once for each piece, since the channels run one after the other and must all see the
    // same LFO values.
    std::array<Lfo, kPiece> m_lfo{};
    std::array<s32, kPiece> m_sum{};
};

// A full turn of the LFO is 2^32. With a clock of 3.6 MHz and a rate of 44100, 3.7 Hz gives a step
// of 360348. Another clock shifts the LFO in proportion.
u32 LfoStep(double hertz, int clock, int rate) {
    return static_cast<u32>(clock / 3'600'000.0 * 0x1p32 / rate * hertz);
}

// The clock is multiplied as a double, because an int would overflow at a few megahertz.
CTableEngine::CTableEngine(bool hasWaveforms, int clock, int rate)
    : m_bHasWaveforms(hasWaveforms), m_nFreqBase(static_cast<int>(clock * 4096.0 / rate / kClocksPerSample)),
      m_decayRates(MakeRates(m_nFreqBase, 1'956'000)), m_attackRates(MakeRates(m_nFreqBase, 141'280)),
      m_nTremoloStep(LfoStep(3.7, clock, rate)), m_nVibratoStep(LfoStep(6.4, clock, rate)) {
    // The first sample lands on the last count of the attack and the second enters the decay. Rate
    // 14 gets here too when key scaling adds 4 or more.
    std::fill(m_attackRates.begin() + 60, m_attackRates.end(), kEnvelopeDecay - 1); // no attack time at all
}

// ---- Registers ----

void CTableEngine::WriteReg(u8 reg, u8 value) {
    if (IsOperatorRegister(reg)) {
        WriteOperator(reg, value);
    } else if (IsChannelRegister(reg, REG_FNUMBER)) {
        OplChannel& channel = m_channels[reg & 15];
        // Replaces the low eight bits of the F-number and keeps its top two and the block.
        // Registers that match no branch here are ignored.
        SetFrequency(channel, (channel.blockFnum & 0x1F00) | value);
    } else if (IsChannelRegister(reg, REG_KEY_BLOCK)) {
        WriteKeyBlock(m_channels[reg & 15], value);
    } else if (IsChannelRegister(reg, REG_FEEDBACK_CONNECTION)) {
        m_channels[reg & 15].feedback = Bits(value, 1, 3);
        m_channels[reg & 15].additive = Bit(value, 0);
    } else if (reg == REG_RHYTHM) {
        WriteRhythm(value);
    } else if (reg == REG_MODE) {
        m_bCsm = Bit(value, 7);
        m_bKeyboardSplit = Bit(value, 6);
    } else if (reg == REG_TEST) {
        WriteWaveSelect(m_bHasWaveforms && (value & kWaveSelectEnable));
    }
}

void CTableEngine::WriteOperator(u8 reg, u8 value) {
    OplChannel& channel = m_channels[ChannelOfOperator(reg)];
    OplSlot& slot = IsCarrier(reg) ? channel.carrier : channel.modulator;
    Envelope& envelope = slot.envelope;

    switch (RowOf(reg)) {
    case REG_AM_VIB_EG_KSR_MULTI:
        // Negating the bit gives 0 or -1, a mask of all ones.
        slot.tremoloMask = -Bit(value, 7);
        slot.vibratoOn = Bit(value, 6);
        envelope.sustained = Bit(value, 5);
        slot.ksr = Bit(value, 4);
        slot.multi = value & 15;
        Retune(channel, slot);
        break;
    case REG_KSL_TL:
        slot.ksl = value >> 6;
        slot.tl = value & 0x3F;
        // In CSM mode the fields are stored, but the level in use stays until the next Retune.
        if (!m_bCsm)
            UpdateLevel(channel, slot);
        break;
    case REG_AR_DR:
        slot.ar = value >> 4;
        slot.dr = value & 15;
        // The steps must be worked out first, as Retime hands them to the part that is running.
        UpdateRates(channel, slot);
        envelope.Retime(EG_ATTACK, envelope.attackStep);
        envelope.Retime(EG_DECAY, envelope.decayStep);
        break;
    case REG_SL_RR:
        envelope.SetSustainLevel(value >> 4);
        slot.rr = value & 15;
        UpdateRates(channel, slot);
        envelope.Retime(EG_RELEASE, envelope.releaseStep);
        break;
    default:
        if (m_bWaveSelect)
            slot.waveform = value & 3;
    }
}

void CTableEngine::WriteWaveSelect(bool on) {
    m_bWaveSelect = on;
    if (on)
        return;
    // Without wave selection every operator plays the plain sine, and the waveform row is ignored
    // until it is on again.
    for (OplChannel& channel : m_channels)
        channel.modulator.waveform = channel.carrier.waveform = 0;
}

void CTableEngine::WriteKeyBlock(OplChannel& channel, u8 value) {
    // Only a change of the key bit starts or ends a note. Rewriting the register with the key held
    // just alters the pitch, and the phase and envelope run on.
    if (const bool key = value & kKeyOn; key != channel.keyOn) {
        channel.keyOn = key;
        channel.SetKey(key);
    }
    SetFrequency(channel, (value & 0x1F) << 8 | (channel.blockFnum & 0xFF));
}

void CTableEngine::WriteRhythm(u8 value) {
    // Going from 0x20 to 0x30 leaves 0x10, so only that drum is keyed. With rhythm mode off
    // nothing is keyed, though the value is still stored for the next comparison.
    const int changed = value & RHYTHM_MODE ? m_nRhythm ^ value : 0;
    m_nRhythm = value;

    const auto key = [=](RhythmBit bit, auto& drum) {
        if (changed & bit)
            drum.SetKey(value & bit);
    };
    // The bass drum keys both operators of its channel, each other drum a single one.
    key(RHYTHM_BASS_DRUM, m_channels[kBassDrumChannel]);
    key(RHYTHM_HI_HAT, m_channels[7].modulator);
    key(RHYTHM_SNARE, m_channels[7].carrier);
    key(RHYTHM_TOM, m_channels[8].modulator);
    key(RHYTHM_CYMBAL, m_channels[8].carrier);
}

void CTableEngine::SetFrequency(OplChannel& channel, int blockFnum) {
    // Nothing depends on the frequency alone beyond this point, and WriteOperator calls Retune
    // itself when the multiple changes.
    if (blockFnum == channel.blockFnum)
        return;
    const int block = blockFnum >> 10;
    const int fnum = blockFnum & 0x3FF;
    channel.blockFnum = blockFnum;
    // Four bits, the block above the F-number's top bit: 0x1234 is block 4 with fnum 0x234 and
    // gives 9.
    channel.keyCode = blockFnum >> 9 | (m_bKeyboardSplit ? Bit(fnum, 8) : 0);
    channel.keyScaleLevel = KeyScaleLevel(block, fnum);
    // Each block below 7 halves the step. With a base of 4096, fnum 512 in block 4 gives 524288 >>
    // 3 = 65536.
    channel.fc = m_nFreqBase * fnum / 4 >> (7 - block);
    Retune(channel, channel.modulator);
    Retune(channel, channel.carrier);
}

void CTableEngine::Retune(const OplChannel& channel, OplSlot& slot) const {
    // The table holds doubled multiples, so that the multiple of one half is a whole number; fc is
    // halved to make up for it.
    slot.incr = channel.fc * kDoubleMultiple[slot.multi];
    UpdateRates(channel, slot);
    UpdateLevel(channel, slot);
}

void CTableEngine::UpdateRates(const OplChannel& channel, OplSlot& slot) const {
    // Adds 0 to 15 with KSR and 0 to 3 without, so the highest index is 4 * 15 + 15 = 75, the last
    // in the table. For rate 5 and key code 9 the index is 29 or 22. A part that is already
    // running keeps its step until Retime.
    const int keyScale = slot.ksr ? channel.keyCode : channel.keyCode >> 2;
    const auto step = [=](const RateTable& steps, int rate) { return rate ? steps[4 * rate + keyScale] : 0; };
    slot.envelope.attackStep = step(m_attackRates, slot.ar);
    slot.envelope.decayStep = step(m_decayRates, slot.dr);
    slot.envelope.releaseStep = step(m_decayRates, slot.rr);
}

void CTableEngine::UpdateLevel(const OplChannel& channel, OplSlot& slot) {
    // A step of TL is 32 units or 0.75 dB, so the full 63 gives 2016 units. KSL 0 adds nothing.
    slot.tll = slot.tl * 32 + (slot.ksl ? channel.keyScaleLevel >> (3 - slot.ksl) : 0);
}

// ---- Sound ----

void CTableEngine::Update(StreamBuffer output) {
    for (std::size_t done = 0; done < output.size(); done += kPiece)
        RenderPiece(output.subspan(done, std::min(kPiece, output.size() - done)));
}

void CTableEngine::RenderPiece(StreamBuffer output) {
    const std::size_t frames = output.size();
    // The depths are read once for the piece, as registers change only between calls.
    const auto& tremolo = m_tables.tremolo[(m_nRhythm & RHYTHM_DEEP_TREMOLO) != 0];
    const auto& vibrato = m_tables.vibrato[(m_nRhythm & RHYTHM_DEEP_VIBRATO) != 0];
    for (std::size_t i = 0; i < frames; ++i) {
        // The LFOs run on even when no channel sounds, so a new note meets them at whatever point
        // they have reached.
        m_nTremoloPhase += m_nTremoloStep;
        m_nVibratoPhase += m_nVibratoStep;
        m_lfo[i] = {tremolo[m_nTremoloPhase >> 23], vibrato[m_nVibratoPhase >> 23]};
    }

    std::fill_n(m_sum.begin(), frames, 0);
    const bool rhythm = m_nRhythm & RHYTHM_MODE;
    // In rhythm mode the loop ends with the bass drum, since AddDrums advances the operators of
    // channels 7 and 8. A channel that is off can be skipped because KeyOn restarts its envelope
    // and phase.
    for (int channel = 0; channel < (rhythm ? kBassDrumChannel + 1 : kChannels); ++channel) {
        if (!m_channels[channel].IsOff())
            AddChannel(channel, rhythm && channel == kBassDrumChannel, frames);
    }
    // Runs even when no drum is keyed, so the noise and the drums' phases keep moving.
    if (rhythm)
        AddDrums(frames);

    // The headroom is taken off before the clamp to a sample. The result replaces what the output
    // held.
    for (std::size_t i = 0; i < frames; ++i)
        output[i] = Saturate(m_sum[i] >> 13);
}

// The bass drum is a channel like any other, but twice as loud and never additive.
void CTableEngine::AddChannel(int index, bool bassDrum, std::size_t frames) {
    OplChannel& channel = m_channels[index];
    const Tables& tables = m_tables;
    const bool additive = channel.additive && !bassDrum;
    // A muted channel gets a gain of 0 but still runs, so that it is in step when it is heard
    // again. The bass drum's gain is 2.
    const int gain = IsUnmuted(index) << bassDrum;

    for (std::size_t i = 0; i < frames; ++i) {
        const Lfo lfo = m_lfo[i];
        // Kept in a variable of its own because the modulator must advance before the carrier.
        const s32 first = channel.RunModulator(tables, lfo);
        m_sum[i] +=
            gain * (additive ? first + channel.RunCarrier(tables, lfo, 0) : channel.RunCarrier(tables, lfo, first));
    }
}

// Each of the four other drums has an operator's envelope. The snare drum takes its tone from the hi-hat's operator,
// while the cymbal and the hi-hat share a metallic one: the snare's operator, modulated by the cymbal's.
void CTableEngine::AddDrums(std::size_t frames) {
    OplSlot& hiHat = m_channels[7].modulator;
    OplSlot& snare = m_channels[7].carrier;
    OplSlot& tom = m_channels[8].modulator;
    OplSlot& cymbal = m_channels[8].carrier;
    const Tables& tables = m_tables;

    for (std::size_t i = 0; i < frames; ++i) {
        const Lfo lfo = m_lfo[i];
        const int noise = NextNoiseBit() * 256; // 6 dB
        // Each envelope advances exactly once a sample. The noise switches the hi-hat and the
        // snare drum between full level and 6 dB less.
        const int hiHatLevel = hiHat.AdvanceEnvelope(tables, lfo) + noise;
        const int snareLevel = snare.AdvanceEnvelope(tables, lfo) + noise;
        const int tomLevel = tom.AdvanceEnvelope(tables, lfo);
        const int cymbalLevel = cymbal.AdvanceEnvelope(tables, lfo);

        // Unlike in a melodic channel, these phases move even while their drum is silent. The
        // snare and cymbal operators step from the channel's fc, so their multiples have no effect
        // on the pitch.
        hiHat.AdvancePhase(2 * hiHat.incr, lfo);
        snare.AdvancePhase(8 * m_channels[7].fc, lfo);
        tom.AdvancePhase(tom.incr, lfo);
        cymbal.AdvancePhase(48 * m_channels[8].fc, lfo);

        // Takes only the noise as its attenuation, so the metallic tone does not depend on the
        // cymbal's envelope.
        const s32 tone = cymbal.Wave(tables, 0, noise);
        // The levels are crossed on purpose: the snare drum's envelope shapes the hi-hat
        // operator's wave, and the hi-hat's envelope the snare operator's. Muting comes after all
        // the advances, so it does not disturb the drums' timing.
        if (IsUnmuted(7))
            m_sum[i] += 4 * hiHat.Wave(tables, 0, snareLevel) + (3 * snare.Wave(tables, tone, hiHatLevel) >> 1);
        if (IsUnmuted(8))
            m_sum[i] += (3 * tom.Wave(tables, 0, tomLevel) >> 1) + snare.Wave(tables, tone, cymbalLevel);
    }
}

// A shift register of 23 bits that runs through all its states.
int CTableEngine::NextNoiseBit() {
    const int bit = m_nNoise & 1;
    // The register must never be 0, or it would stay there; it starts at 1. The first call returns
    // 1 and leaves 0x420000, so 17 zeros follow before the next 1.
    m_nNoise = m_nNoise >> 1 ^ (bit ? 0x42'0000 : 0);
    return bit;
}

} // namespace

std::unique_ptr<COplEngine> OPL_Create(bool hasWaveforms, int clock, int rate) {
    return std::make_unique<CTableEngine>(hasWaveforms, clock, rate);
}

} // namespace vorna
