/*
 * Strikes notes by sending fixed lists of register values through a callback, so the same score
 * serves a bare chip or one behind a board's bus. WriteRow does most of the writing, and the FM
 * scores share helpers for operators and channels. A score sets pitch, level and addresses before
 * the write that starts the sound. It is called again for each new note, so several scores release
 * a key before they press it.
 */
#include "scores.h"

#include "programs.h"

namespace vorna::bench {

namespace {

using Values = std::initializer_list<int>;

// To the registers first, first + stride, and so on.
void WriteRow(const Write& write, int first, Values values, int stride = 1) {
    for (const int value : values) {
        write(first, value);
        first += stride;
    }
}

// The OPM and the OPN chips have an operator's six registers in the same order. The envelope keeps falling.
void WriteOperators(const Write& write, int first, int operatorStride) {
    // Slots lie one stride apart and the six registers of a slot four strides. With the OPN's
    // stride of 4, slot 1 of channel 0 gets 0x34, 0x44, 0x54, 0x64, 0x74 and 0x84.
    for (int slot = 0; slot < 4; ++slot)
        WriteRow(write, first + slot * operatorStride, {0x31 + slot, 0x1C, 0x1C, 0x0A, 0x05, 0x47}, 4 * operatorStride);
}

void PlayOpnChannels(const Write& write, int channels) {
    for (int channel = 0; channel < channels; ++channel) {
        // Three channels to a bank: channel 4 is in bank 1 at base 0x101, and the key register
        // knows it as 4 * 1 + 1 = 5.
        const int bank = channel / 3;
        const int base = 0x100 * bank + channel % 3;
        WriteOperators(write, base + 0x30, 4);
        // The high part of the pitch goes first, because the chip holds it back until the low part
        // is written.
        write(base + 0xA4, 0x22 + channel);
        write(base + 0xA0, 0x69);
        write(base + 0xB0, 0x28 + channel); // feedback 5, and an algorithm of its own
        write(base + 0xB4, 0xC0);
        // Key off, then on for all four operators. A key that is still down from the last note
        // would not start its envelopes again.
        write(0x28, 4 * bank + channel % 3);
        write(0x28, 4 * bank + channel % 3 + 0xF0);
    }
}

} // namespace

// ---- FM ----

void PlayOpm(const Write& write) {
    for (int channel = 0; channel < 8; ++channel) {
        WriteOperators(write, 0x40 + channel, 8);
        WriteRow(write, 0x20 + channel, {0xE8 + channel, 0x34 + 4 * channel}, 8);
        // Key off and on again, as for the OPN.
        write(0x08, channel);
        write(0x08, channel + 0x78);
    }
}

void PlayOpn(const Write& write) {
    PlayOpnChannels(write, 3);
    PlayPsg(write);
}

void PlayOpn2c(const Write& write) {
    PlayOpnChannels(write, 6);
}

void PlayOpnb(const Write& write) {
    PlayOpnChannels(write, 6);
    PlayPsg(write);

    // Addresses count in units of 256 bytes. Channel 0 starts at 0x100, past the tables that
    // Samples puts first, and each end at 0xFF stays within 64 KB.
    for (int channel = 0; channel < 6; ++channel) // ADPCM-A
        WriteRow(write, 0x108 + channel, {0xDF, 1 + channel, 0x00, 0xFF, 0x00}, 8);
    write(0x101, 0x3F);
    write(0x100, 0x3F);

    WriteRow(write, 0x11, {0xC0, 0x01, 0x00, 0xFF, 0x00}); // ADPCM-B
    WriteRow(write, 0x19, {0x00, 0x80, 0x80});
    // The start bit comes last, when addresses, rate and level are in place.
    write(0x10, 0x80);
}

// With tremolo, vibrato and feedback.
void PlayOpl(const Write& write) {
    for (int channel = 0; channel < 9; ++channel) {
        // The two operators of a channel are three registers apart: channel 4 has 0x20 + 8 + 1 =
        // 0x29 and 0x2C.
        for (const int slot : {0, 3})
            WriteRow(write, 0x20 + channel / 3 * 8 + channel % 3 + slot, {0xC1, 0x10, 0xE4, 0x43}, 0x20);
        // This puts 0x11 in 0xB0 + channel, which has the key bit clear. The 0x31 below is the
        // same pitch with the key down, so each call strikes the note anew.
        WriteRow(write, 0xA0 + channel, {0x40 + 16 * channel, 0x11, 0x0A}, 0x10);
        write(0xB0 + channel, 0x31);
    }
}

void PlayY8950(const Write& write) {
    PlayOpl(write);
    WriteRow(write, 0x09, {0x10, 0x00, 0x00, 0x10});
    WriteRow(write, 0x10, {0x00, 0x50, 0xFF});
    write(0x07, 0x80);
}

// ---- Square waves and wave tables ----

// The second channel also has the envelope, and the third the noise.
void PlayPsg(const Write& write) {
    // The last value selects the envelope shape. Writing it restarts the envelope, and this shape
    // repeats without end.
    WriteRow(write, 0, {0xFE, 0, 0xCA, 0, 0xAA, 0, 0x10, 0x18, 0x0F, 0x10, 0x0F, 0x20, 0x00, 0x0E});
}

void PlayMsm5232(const Write& write) {
    WriteRow(write, 8, {0, 0, 8, 8, 0x0F, 0x0F});
    WriteRow(write, 0, {0xA4, 0xA8, 0xAB, 0xB0, 0xB4, 0xB7, 0xBC, 0xFF}); // the last is noise
}

void PlayScc(const Write& write) {
    // Modulo 256 the value climbs through one full ramp every 32 steps, which gives each of the
    // four waves one sawtooth.
    for (int step = 0; step < 0x80; ++step)
        write(step, 8 * step);
    WriteRow(write, 0x80, {0xFE, 0, 0xCA, 0, 0xAA, 0, 0x7F, 0, 0x65, 0, 15, 15, 15, 15, 15, 0x1F});
}

void PlayWsg(const Write& write) {
    for (int voice = 0; voice < 8; ++voice)
        WriteRow(write, 8 * voice, {0x0F, 0x10, 0x30 + voice, 0x0F, 0x0F, 0x30 + voice, 0x10});
}

// ---- Samples ----

void PlayK007232(const Write& write) {
    WriteRow(write, 0, {0x80, 0x01, 0x00, 0x01, 0x00, 0, 0x90, 0x01, 0x00, 0x02, 0x00, 0, 0xFF, 0x03});
}

// Two channels of PCM and two of DPCM.
void PlayK053260(const Write& write) {
    for (int channel = 0; channel < 4; ++channel)
        WriteRow(write, 8 + 8 * channel, {0x10 * channel + 0x80, 0x0F, 0x00, 0x40, 0x00, 0x01, 0x00, 0x40});
    write(0x2A, 0xCF);
    // All four keys up, then down, so that a repeated score starts the samples again.
    write(0x28, 0x00);
    write(0x28, 0x0F);
}

// The three kinds of sample in turn.
void PlayK054539(const Write& write) {
    for (int channel = 0; channel < 8; ++channel) {
        WriteRow(write, 32 * channel, {0x00, 0x80 + 8 * channel, 0x00, 0x10, 0, 0x18});
        WriteRow(write, 32 * channel + 12, {0x00, 0x01, 0x00});
        // Channels 0, 1 and 2 get 0, 4 and 8, and channel 3 begins again with 0.
        write(0x200 + 2 * channel, channel % 3 * 4);
    }
    write(0x22F, 0x01);
    write(0x214, 0xFF);
}

// Every other voice is compressed.
void PlayC140(const Write& write) {
    for (int voice = 0; voice < 24; ++voice) {
        // The addresses go before the registers from 0 up, since the last of those, the mode,
        // holds the key bit.
        WriteRow(write, 16 * voice + 6, {0x01, 0x00, 0xF0, 0x00, 0x01, 0x00});
        WriteRow(write, 16 * voice, {0x20, 0x20, 0x60 + 2 * voice, 0x00, 0x00, 0x90 + voice % 2 * 8});
    }
}

void PlaySegaPcm(const Write& write) {
    for (int channel = 0; channel < 16; ++channel) {
        WriteRow(write, 8 * channel + 2, {0x18, 0x18, 0x00, 0x01, 0xF0, 0x60 + 4 * channel});
        write(8 * channel + 0x86, 0);
    }
}

void PlayQSound(const Write& write) {
    for (int voice = 0; voice < 16; ++voice) {
        WriteRow(write, 8 * voice, {0, 0x100, 0x1000 + 0x80 * voice, 0, 0x1000, 0x4000, 0x400});
        write(0x80 + voice, 0x18 + voice);
    }
}

void PlayRf5c68(const Write& write) {
    static const Bytes samples = Samples(0x200);
    write(7, 0x80);
    // Samples stay at 119 or below, so bit 7 is free for the sign, which changes every 32 bytes.
    // No byte can then equal the 0xFF below, which marks the end: the highest is 0xF7.
    for (int address = 0x100; address < 0x200; ++address)
        write(0x1000 + address, samples[address] | Bit(address, 5) << 7); // the sign
    write(0x1200, 0xFF);

    for (int channel = 0; channel < 8; ++channel) {
        // Selects the channel that the next seven registers belong to. Start and loop both point
        // at 0x100, where the wave was written.
        write(7, 0xC0 + channel);
        WriteRow(write, 0, {0x30, 0xFF, 0x20 * channel, 0x06, 0x00, 0x01, 0x01});
    }
    // A set bit turns a channel off here, so 0 lets all eight sound.
    write(8, 0x00);
}

} // namespace vorna::bench
