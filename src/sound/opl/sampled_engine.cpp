/*
 * Synthesises the FM channels of an OPL chip in software and plays its drums from recordings.
 * WriteReg just updates the state of channels, envelopes and drums; Update makes the sound, one
 * block at a time. For each block it takes one value of both LFOs and of each running envelope,
 * lets the levels glide to their targets and runs the oscillators through shared wave tables.
 * Channels and drums add up in m_sum, which is halved and saturated into the output. Phases,
 * feedback and envelope times carry over from one block to the next.
 */
#include "sound/opl/sampled_engine.h"

#include "sound/opl/registers.h"
#include "sound/voice_sum.h"

#include <cmath>
#include <utility>

namespace vorna {

using namespace opl;

namespace {

constexpr int kSineSteps = 8192;

using Waveform = std::array<s16, kSineSteps>;

struct Tables {
    Tables() {
        for (int i = 0; i < kSineSteps; ++i) {
            // The factor is 2 pi / 8192, so the table holds one cycle.
            const auto sine = static_cast<s16>(std::sin(i * double{0.0007669904F}) * 32767);
            waves[0][i] = sine;
            waves[1][i] = i < kSineSteps / 2 ? sine : 0;
            waves[2][i] = std::abs(sine);
            waves[3][i] = i & kSineSteps / 4 ? 0 : sine;
        }

        // The curve is filled from the loudest entry down, each step taking off 0.1%. `floor` is
        // what is left after 4096 such steps, and subtracting it brings the first entry to about
        // 0, so that silence stays silent.
        const double floor = 131072 * std::pow(0.999, 4096);
        double value = 131072;
        for (auto entry = curve.rbegin(); entry != curve.rend(); ++entry) {
            value *= 0.999F;
            *entry = static_cast<s32>(value - floor);
        }
    }

    // The index is the input's magnitude, and the sign is put back afterwards. One operator at
    // full level gets to entry 1019 and two added ones to 2039, well inside the table.
    s32 Expand(s32 x) const { return x >= 0 ? curve[x >> 19] : -curve[-x >> 19]; }

    std::array<Waveform, 4> waves{};
    std::array<s32, 4096> curve{};
};

const Tables& SharedTables() {
    static const Tables tables;
    return tables;
}

int At(const Waveform& wave, u32 position) {
    // The table size divides 2^32, so a position that has wrapped below 0 still lands on the right
    // step.
    return wave[position % kSineSteps];
}

// In seconds.
float AttackTime(int rate) {
    // Each rate takes half as long as the one before: about 1.9 s at rate 1, 14.8 ms at 8 and 0.12
    // ms at 15.
    return static_cast<float>((0x8000 >> rate) * 0.11597e-3);
}
float DecayTime(int rate) {
    return static_cast<float>((0x8000 >> rate) * 0.31555e-3);
}

enum EnvelopeState { EG_OFF, EG_ATTACK, EG_DECAY, EG_SUSTAIN, EG_RELEASE };

struct Envelope {
    void KeyOn() {
        state = EG_ATTACK;
        time = 0;
    }

    // The level now, in sixteenths of the peak. An attack always runs to its end.
    double Evaluate(bool keyOn) {
        if (state == EG_ATTACK) {
            if (const double length = AttackTime(ar); time < length)
                return 16 * time / length;
            // The time beyond the attack counts towards the decay. The states fall through, so one
            // call can pass several of them.
            Enter(EG_DECAY, time - AttackTime(ar));
        }
        // A sustained note leaves its decay at key-off, and an unsustained one finishes it either
        // way. Halfway to a sustain level of 8 the level is 12.
        if (state == EG_DECAY && (keyOn || !sustained)) {
            if (const double length = DecayTime(dr); time < length)
                return (1 - time / length) * (16 - sustainLevel) + sustainLevel;
            Enter(EG_SUSTAIN, 0);
        }
        if (state == EG_DECAY || state == EG_SUSTAIN) {
            if (sustained && keyOn)
                return sustainLevel;
            Enter(EG_RELEASE, 0);
        }
        // The release starts from the sustain level, even if the key went up earlier in the decay;
        // the glide that AimLevel sets covers the jump.
        if (const double length = DecayTime(rr); state == EG_RELEASE && time < length)
            return (1 - time / length) * sustainLevel;
        Enter(EG_OFF, 0);
        return 0;
    }

    void Enter(EnvelopeState newState, float newTime) {
        state = newState;
        time = newTime;
    }

    EnvelopeState state = EG_OFF;
    float time = 0; // seconds in this state
    bool sustained = false;
    int sustainLevel = 8;
    int ar = 8;
    int dr = 8;
    int rr = 8;
};

// An operator during one render. The phase has 8 bits of fraction and the level 16.
struct Oscillator {
    void Advance() {
        phase += step;
        level += slope;
    }

    u32 phase = 0;
    u32 step = 0;
    s32 level = 0;
    s32 slope = 0;
};

struct Operator {
    Envelope envelope;
    Oscillator oscillator;
    s32 targetLevel = 0; // for the end of the render
    bool tremoloOn = false;
    bool vibratoOn = false;
    int multi = 0;
    int ksl = 0;
    int tl = 0;
    int waveform = 0;
};

struct Channel {
    Operator modulator;
    Operator carrier;
    int fnum = 0x100;
    int block = 0;
    bool keyOn = false;
    bool additive = false;
    int feedbackShift = 0; // 0 for none
    s32 feedback = 0;
};

struct Drum {
    RhythmSample sample;
    u64 position = 0; // with 32 bits of fraction
    u64 step = 0;
    bool playing = false;
};

// What holds for the whole of one render.
struct Block {
    int frames = 0;
    float seconds = 0;
    int vibrato = 0; // in 1/32768 of the frequency
    int tremolo = 0; // in quarters of a step of TL
};

int FeedbackShift(u8 value) {
    const int feedback = Bits(value, 1, 3);
    return value >> 1 ? 15 - (feedback > 5 ? feedback - 1 : feedback) : 0;
}

class CSampledEngine final : public COplEngine {
public:
    CSampledEngine(int clock, int rate, RhythmSamples drums);

    void WriteReg(u8 reg, u8 value) override;
    void Update(StreamBuffer output) override;

private:
    void WriteOperator(u8 reg, u8 value);
    static void WriteKeyBlock(Channel& channel, u8 value);
    void WriteRhythm(u8 value);

    Block BeginBlock(int frames);
    static bool AimLevel(const Channel& channel, Operator& op, const Block& block);
    void Tune(const Channel& channel, Operator& op, const Block& block) const;
    void AddChannel(Channel& channel, bool unmuted, std::span<s32> sum) const;
    static void AddDrum(Drum& drum, std::span<s32> sum);

    const Tables& m_tables = SharedTables();
    const int m_nClock;
    const int m_nRate;

    std::array<Channel, kChannels> m_channels{};
    std::array<Drum, std::tuple_size_v<RhythmSamples>> m_drums;
    bool m_bWaveSelect = false;
    u8 m_nRhythm = 0;
    u32 m_nVibratoPhase = 0;
    u32 m_nTremoloPhase = 0;
    std::vector<s32> m_sum = std::vector<s32>(kMaxRenderFrames);
};

CSampledEngine::CSampledEngine(int clock, int rate, RhythmSamples drums) : m_nClock(clock), m_nRate(rate) {
    for (std::size_t i = 0; i < drums.size(); ++i) {
        // A recording at 11,025 Hz played at 44,100 Hz gets a step of 2^30, a quarter of a sample.
        m_drums[i].step = (static_cast<u64>(drums[i].frequency) << 32) / rate;
        m_drums[i].sample = std::move(drums[i]);
    }
}

// ---- Registers ----

void CSampledEngine::WriteReg(u8 reg, u8 value) {
    if (reg == REG_TEST) {
        m_bWaveSelect = value & kWaveSelectEnable;
    } else if (reg == REG_RHYTHM) {
        WriteRhythm(value);
    } else if (IsOperatorRegister(reg)) {
        WriteOperator(reg, value);
    } else if (IsChannelRegister(reg, REG_FNUMBER)) {
        m_channels[reg & 15].fnum = (m_channels[reg & 15].fnum & 0x300) | value;
    } else if (IsChannelRegister(reg, REG_KEY_BLOCK)) {
        WriteKeyBlock(m_channels[reg & 15], value);
    } else if (IsChannelRegister(reg, REG_FEEDBACK_CONNECTION)) {
        m_channels[reg & 15].feedbackShift = FeedbackShift(value);
        m_channels[reg & 15].additive = Bit(value, 0);
    }
}

void CSampledEngine::WriteOperator(u8 reg, u8 value) {
    Channel& channel = m_channels[ChannelOfOperator(reg)];
    Operator& op = IsCarrier(reg) ? channel.carrier : channel.modulator;

    // There is no rate 0: such a write leaves the rate as it is.
    const auto setRate = [](int& rate, int field) { rate = field ? field : rate; };

    switch (RowOf(reg)) {
    case REG_AM_VIB_EG_KSR_MULTI:
        op.tremoloOn = Bit(value, 7);
        op.vibratoOn = Bit(value, 6);
        op.envelope.sustained = Bit(value, 5);
        op.multi = value & 15;
        break;
    case REG_KSL_TL:
        op.ksl = value >> 6;
        op.tl = value & 0x3F;
        break;
    case REG_AR_DR:
        setRate(op.envelope.ar, value >> 4);
        setRate(op.envelope.dr, value & 15);
        break;
    case REG_SL_RR:
        // A register field of 0 still falls to 15 sixteenths, and 15 falls to silence.
        op.envelope.sustainLevel = 15 - (value >> 4);
        setRate(op.envelope.rr, value & 15);
        break;
    // Just REG_WAVEFORM is left for this case. A choice made while the enable bit is off is stored
    // as the sine and does not come back when the bit is set.
    default: op.waveform = m_bWaveSelect ? value & 3 : 0;
    }
}

void CSampledEngine::WriteKeyBlock(Channel& channel, u8 value) {
    channel.fnum = (value & 3) << 8 | (channel.fnum & 0xFF);
    channel.block = Bits(value, 2, 3);
    const bool wasOn = std::exchange(channel.keyOn, (value & kKeyOn) != 0);
    // Writes with the key already down, such as pitch bends, must not restart the envelopes.
    // Key-off is just stored, and Evaluate sees it in the next block.
    if (channel.keyOn && !wasOn) {
        channel.modulator.envelope.KeyOn();
        channel.carrier.envelope.KeyOn();
    }
}

// A drum starts when its bit rises, in rhythm mode or not, and always plays to its end.
void CSampledEngine::WriteRhythm(u8 value) {
    const int risen = value & ~std::exchange(m_nRhythm, value);
    for (std::size_t i = 0; i < m_drums.size(); ++i) {
        // The shift binds first: bits 4 down to 0 go with the five recordings in their order in
        // RhythmSamples.
        if (risen & RHYTHM_BASS_DRUM >> i) {
            m_drums[i].position = 0;
            m_drums[i].playing = true;
        }
    }
}

// ---- Sound ----

void CSampledEngine::Update(StreamBuffer output) {
    // AimLevel divides by the number of frames, so an empty block must not get there. The output
    // may not be longer than kMaxRenderFrames, the size of m_sum.
    if (output.empty())
        return;
    const Block block = BeginBlock(static_cast<int>(output.size()));
    const auto sum = std::span(m_sum).first(output.size());
    std::ranges::fill(sum, 0);

    for (int i = 0; i < kChannels; ++i) {
        Channel& channel = m_channels[i];
        const bool modulatorSounds = AimLevel(channel, channel.modulator, block);
        const bool carrierSounds = AimLevel(channel, channel.carrier, block);
        // A silent modulator still has to be tuned when the carrier sounds, since AddChannel runs
        // both. With both silent the phases stand still.
        if (modulatorSounds || carrierSounds) {
            Tune(channel, channel.modulator, block);
            Tune(channel, channel.carrier, block);
            AddChannel(channel, IsUnmuted(i), sum);
        }
    }
    for (Drum& drum : m_drums)
        AddDrum(drum, sum);

    std::ranges::transform(sum, output.begin(), [](s32 value) { return Saturate(value / 2); });
}

// Both LFOs only ever lower what they act on. At the nominal clock they run at 6.4 and 3.7 Hz.
Block CSampledEngine::BeginBlock(int frames) {
    const s64 length = (s64{frames} << 16) / m_nRate; // in 1/65536 s
    const auto advance = [&](u32& phase, double stepsPerClock) {
        phase += static_cast<s64>(length * m_nClock * stepsPerClock) >> 16;
        // The result lies between -65534 and 0. That makes vibrato at most 458/32768, or 1.4% of
        // the frequency, before doubling, and tremolo at most 5 quarter steps of TL, or 26 when
        // deep.
        return -32767 - At(m_tables.waves[0], phase);
    };
    const int vibrato = static_cast<int>(advance(m_nVibratoPhase, 0.014646777732924159) * 0.007);
    const int tremolo = advance(m_nTremoloPhase, 0.008467668376846779);
    return {.frames = frames,
            .seconds = length / 65536.0F,
            .vibrato = vibrato * (m_nRhythm & RHYTHM_DEEP_VIBRATO ? 2 : 1),
            .tremolo = tremolo * (m_nRhythm & RHYTHM_DEEP_TREMOLO ? 48 : 10) / 120'015};
}

// Has the operator's level glide to where its envelope stands. False when that is silence.
bool CSampledEngine::AimLevel(const Channel& channel, Operator& op, const Block& block) {
    constexpr float kKeyScale[] = {0, 8.126984596F, 4.063492298F, 16.253969192F};
    if (op.envelope.state == EG_OFF)
        return false;

    const float peak = (63 - op.tl) * 4 + channel.block * kKeyScale[op.ksl] + (op.tremoloOn ? block.tremolo : 0);
    // The greatest value is 16 * 255 * 4 = 16,320, which still fits in 32 bits once moved up by
    // 16.
    const s32 level = static_cast<s32>(op.envelope.Evaluate(channel.keyOn) * std::clamp(peak, 0.0F, 255.0F) * 4) << 16;
    op.envelope.time += block.seconds;

    const s32 last = std::exchange(op.targetLevel, level);
    // A glide starts where the last one was aimed. A target of 0 cuts the operator off at once
    // instead of gliding down.
    op.oscillator.level = level ? last : 0;
    op.oscillator.slope = level ? (level - last + block.frames / 2) / block.frames : 0;
    return level != 0;
}

void CSampledEngine::Tune(const Channel& channel, Operator& op, const Block& block) const {
    // A cycle is 2^21 phase units: 8192 steps with 8 bits of fraction. At the nominal clock and a
    // rate of 49,715 Hz, F-number 580 in block 4 with MULTI 1 gives 2 * 580 << 4 = 18,560 units a
    // frame, or 440 Hz.
    const s64 step = s64{kDoubleMultiple[op.multi]} * channel.fnum * (m_nClock / kClocksPerSample) / m_nRate
                     << channel.block;
    op.oscillator.step = op.vibratoOn ? step + (step * block.vibrato >> 15) : step;
}

void CSampledEngine::AddChannel(Channel& channel, bool unmuted, std::span<s32> sum) const {
    const Tables& tables = m_tables;
    const Waveform& modulatorWave = tables.waves[channel.modulator.waveform];
    const Waveform& carrierWave = tables.waves[channel.carrier.waveform];
    const bool additive = channel.additive;
    const int feedbackShift = channel.feedbackShift;
    Oscillator modulator = channel.modulator.oscillator;
    Oscillator carrier = channel.carrier.oscillator;
    s32 feedback = channel.feedback;

    for (s32& sample : sum) {
        // What is fed back is the modulator's output of an eighth of a cycle ago.
        const u32 position = (modulator.phase - (feedbackShift ? feedback >> feedbackShift : 0)) >> 8;
        // This also runs for a muted channel, so that its timbre carries on undisturbed when it is
        // unmuted.
        feedback = (feedback + (modulator.level >> 16) * At(modulatorWave, position - kSineSteps / 8)) / 2;

        if (unmuted) {
            const s32 first = (modulator.level >> 16) * At(modulatorWave, position);
            // The modulator shifts the carrier's position by up to 16,319 steps, almost two
            // cycles. In additive mode the two are summed before the curve, not after it.
            const int second = At(carrierWave, (carrier.phase >> 8) + (additive ? 0 : first / 32768));
            sample += tables.Expand((carrier.level >> 16) * second + (additive ? first : 0));
        }
        modulator.Advance();
        carrier.Advance();
    }

    // The levels are not stored, since the next glide starts from targetLevel.
    channel.modulator.oscillator.phase = modulator.phase;
    channel.carrier.oscillator.phase = carrier.phase;
    channel.feedback = feedback;
}

// The drums heed neither the channel mask nor any level register.
void CSampledEngine::AddDrum(Drum& drum, std::span<s32> sum) {
    if (!drum.playing)
        return;
    for (s32& sample : sum) {
        if (drum.position >> 32 >= drum.sample.data.size()) {
            drum.playing = false;
            return;
        }
        sample += drum.sample.data[drum.position >> 32] >> 2;
        drum.position += drum.step;
    }
}

} // namespace

std::unique_ptr<COplEngine> OPLF_Create(int clock, int rate, RhythmSamples drums) {
    return std::make_unique<CSampledEngine>(clock, rate, std::move(drums));
}

} // namespace vorna
